#include "expert/ColumnValues.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <thread>

#include "rules/Totals.h"
#include "expert/TurnSearch.h"

namespace fivaro {
namespace {

constexpr int UpperSums = ColumnValues::UpperCap + 1;
constexpr int States = (ColumnValues::AllFilled + 1) * UpperSums;
constexpr int FivaroBit = static_cast<int>(Category::Fivaro) - 1;
constexpr int UpperBits = UpperCategoryCount;

std::size_t Index(std::uint16_t filled, int upperTotal, bool bonusLive) {
    return (static_cast<std::size_t>(bonusLive) * States) +
           static_cast<std::size_t>(filled) * UpperSums + static_cast<std::size_t>(upperTotal);
}

// The upper totals that the filled upper cells can have made, as a set of bits
// (bit 63 standing for 63 and more).
std::uint64_t ReachableUpperTotals(std::uint16_t filled) {
    std::uint64_t reachable = 1;
    for (int face = 1; face <= UpperBits; ++face) {
        if (!(filled & (1u << (face - 1))))
            continue;
        std::uint64_t next = 0;
        for (int total = 0; total < UpperSums; ++total)
            if (reachable & (std::uint64_t{1} << total))
                for (int dice = 0; dice <= 5; ++dice)
                    next |= std::uint64_t{1}
                            << std::min(ColumnValues::UpperCap, total + face * dice);
        reachable = next;
    }
    return reachable;
}

// The most the open upper cells can still add.
int UpperStillPossible(std::uint16_t filled) {
    int most = 0;
    for (int face = 1; face <= UpperBits; ++face)
        if (!(filled & (1u << (face - 1))))
            most += 5 * face;
    return most;
}

} // namespace

ColumnValues::ColumnValues(std::uint16_t filledAtLeast) : values_(2 * States, 0.0f) {
    Solve(filledAtLeast, false);
    Solve(filledAtLeast, true);
}

const ColumnValues& ColumnValues::All() {
    struct Shared : ColumnValues {
        Shared() : ColumnValues(AllFilled) {
            // The two halves share nothing, so they are solved side by side.
            std::thread live([this] { Solve(0, true); });
            Solve(0, false);
            live.join();
        }
    };
    static const Shared all;
    return all;
}

double ColumnValues::Value(std::uint16_t filled, int upperTotal, bool bonusLive) const {
    return values_[Index(filled, std::min(upperTotal, UpperCap), bonusLive)];
}

void ColumnValues::Solve(std::uint16_t filledAtLeast, bool bonusLive) {
    const DiceHands& hands = DiceHands::Get();
    std::array<bool, DiceHands::ThrowCount> fiveAlike{};
    for (int t = 0; t < DiceHands::ThrowCount; ++t)
        fiveAlike[t] = hands.Score(DiceHands::FirstThrow + t, Category::Fivaro) ==
                       HighestScore(Category::Fivaro);

    TurnSearch search;
    std::array<double, DiceHands::ThrowCount> endValues{};
    // Every larger set of filled cells is numerically larger, so walking down
    // finds each successor solved.
    for (int filled = AllFilled - 1; filled >= 0; --filled) {
        if ((filled & filledAtLeast) != filledAtLeast)
            continue;
        const auto mask = static_cast<std::uint16_t>(filled);
        const bool bonusEarnable = bonusLive && (mask & (1u << FivaroBit));
        const std::uint64_t reachable = ReachableUpperTotals(mask);
        const int stillPossible = UpperStillPossible(mask);
        for (int upper = 0; upper < UpperSums; ++upper) {
            if (!(reachable & (std::uint64_t{1} << upper)))
                continue;
            // Below reach of the bonus, the total no longer changes anything.
            if (upper > 0 && upper < UpperBonusThreshold &&
                upper + stillPossible < UpperBonusThreshold) {
                values_[Index(mask, upper, bonusLive)] = values_[Index(mask, 0, bonusLive)];
                continue;
            }
            endValues.fill(-std::numeric_limits<double>::infinity());
            for (int bit = 0; bit < CategoryCount; ++bit) {
                if (mask & (1u << bit))
                    continue;
                const auto category = static_cast<Category>(bit + 1);
                const auto next = static_cast<std::uint16_t>(mask | (1u << bit));
                const bool upperCell = SectionOf(category) == Section::Upper;
                for (int t = 0; t < DiceHands::ThrowCount; ++t) {
                    const int score = hands.Score(DiceHands::FirstThrow + t, category);
                    double gain = score;
                    int nextUpper = upper;
                    if (upperCell) {
                        nextUpper = std::min(UpperCap, upper + score);
                        if (upper < UpperBonusThreshold && upper + score >= UpperBonusThreshold)
                            gain += UpperBonus;
                    }
                    if (bonusEarnable && fiveAlike[t] && score > 0)
                        gain += BonusFivaroPerWeight;
                    endValues[t] =
                        std::max(endValues[t], gain + values_[Index(next, nextUpper, bonusLive)]);
                }
            }
            search.Solve(endValues, TurnSearch::MaxRollsLeft);
            values_[Index(mask, upper, bonusLive)] = static_cast<float>(search.OpeningValue());
        }
    }
}

} // namespace fivaro

#include "expert/ColumnValues.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <thread>

#include "expert/TurnSearch.h"
#include "rules/Totals.h"

namespace fivaro {
namespace {

constexpr int UpperSums = ColumnValues::UpperCap + 1;
static_assert(UpperSums <= 64, "the reachable upper totals are the bits of 64");
constexpr int States = (ColumnValues::AllFilled + 1) * UpperSums;
constexpr int FivaroBit = static_cast<int>(Category::Fivaro) - 1;
constexpr int UpperBits = UpperCategoryCount;

std::size_t Index(std::uint16_t filled, int upperTotal, bool bonusLive) {
    return (static_cast<std::size_t>(bonusLive) * States) +
           static_cast<std::size_t>(filled) * UpperSums + static_cast<std::size_t>(upperTotal);
}

// The upper totals that the filled upper cells can have made, as a set of bits
// (the bit of UpperCap standing for it and more).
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

// The stored tables are made by the build for the machine that runs them, so
// the values are kept as that machine keeps floats; the magic number read back
// differently tells bytes of another order.
constexpr std::uint32_t StoredMagic = 0x46564356; // "FVCV"
// Changes whenever the layout of the values or their meaning does.
constexpr std::uint32_t StoredFormat = 1;

struct StoredHeader {
    std::uint32_t magic;
    std::uint32_t format;
    std::uint32_t count;
    std::uint32_t reserved = 0;
    std::uint64_t checksum;
};

// FNV-1a over the values' bits, a word at a time: any one changed value, or
// two values swapped, changes it.
std::uint64_t Checksum(const std::vector<float>& values) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const float value : values) {
        hash ^= std::bit_cast<std::uint32_t>(value);
        hash *= 0x100000001b3u;
    }
    return hash;
}

} // namespace

ColumnValues::ColumnValues(Unsolved) : values_(2 * States, 0.0f) {}

ColumnValues::ColumnValues(std::uint16_t filledAtLeast) : ColumnValues(Unsolved{}) {
    Solve(filledAtLeast, false);
    Solve(filledAtLeast, true);
}

ColumnValues ColumnValues::SolveAll() {
    ColumnValues all{Unsolved{}};
    // The two halves share nothing, so they are solved side by side.
    std::thread live([&all] { all.Solve(0, true); });
    all.Solve(0, false);
    live.join();
    return all;
}

std::vector<std::byte> ColumnValues::Stored() const {
    const StoredHeader header{StoredMagic, StoredFormat, static_cast<std::uint32_t>(values_.size()),
                              0, Checksum(values_)};
    std::vector<std::byte> bytes(sizeof header + values_.size() * sizeof(float));
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, values_.data(), values_.size() * sizeof(float));
    return bytes;
}

std::optional<ColumnValues> ColumnValues::FromStored(std::span<const std::byte> bytes) {
    ColumnValues stored{Unsolved{}};
    StoredHeader header{};
    if (bytes.size() != sizeof header + stored.values_.size() * sizeof(float))
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.magic != StoredMagic || header.format != StoredFormat ||
        header.count != stored.values_.size())
        return std::nullopt;
    std::memcpy(stored.values_.data(), bytes.data() + sizeof header,
                stored.values_.size() * sizeof(float));
    if (Checksum(stored.values_) != header.checksum)
        return std::nullopt;
    return stored;
}

double ColumnValues::Value(std::uint16_t filled, int upperTotal, bool bonusLive) const {
    return values_[Index(filled, std::min(upperTotal, UpperCap), bonusLive)];
}

void ColumnValues::Solve(std::uint16_t filledAtLeast, bool bonusLive) {
    const DiceHands& hands = DiceHands::Get();
    std::array<bool, DiceHands::ThrowCount> fiveAlike{};
    for (std::size_t t = 0; t < fiveAlike.size(); ++t)
        fiveAlike[t] = hands.Score(DiceHands::FirstThrow + static_cast<int>(t), Category::Fivaro) ==
                       FixedScore(Category::Fivaro);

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
                for (std::size_t t = 0; t < endValues.size(); ++t) {
                    const int score =
                        hands.Score(DiceHands::FirstThrow + static_cast<int>(t), category);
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

/*
 * Checks the expected worth of a column's open cells against a second, slower calculation written
 * only for these tests. A state is a mask of cells, the upper total so far and whether the bonus
 * Fivaro is live; ColumnValues takes the mask of filled cells, BruteColumn that of open ones. The
 * later tests compare the program's shared tables with freshly solved ones, then store tables as
 * bytes, damage them and expect them to be rejected or solved anew. Most work on few open cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "Outcomes.h"
#include "expert/ColumnValues.h"
#include "expert/SharedColumnValues.h"

using namespace fivaro;
using fivaro::testing::BruteTurn;

namespace {

std::uint16_t Bit(Category category) {
    // Categories count from 1, so the first has bit 0, and Sixes, the sixth, has bit 5 with value
    // 32.
    return static_cast<std::uint16_t>(1u << (static_cast<int>(category) - 1));
}

// What an entry adds to one column before its weight, stated afresh from the
// rules: the score, the upper bonus when this entry reaches 63, and the bonus
// Fivaro for five alike outside "Fivaro!" once the column's own "Fivaro!" cell
// is filled, while the bonus is live.
double EntryGain(Category category, const DiceFaces& dice, int upper, std::uint16_t open,
                 bool live) {
    const int score = CategoryScore(category, dice);
    double gain = score;
    // Testing the total before and after the entry grants the bonus once. From 45, three sixes
    // reach 63 and gain 18 + 35 = 53; from 63 on, no entry gains it again.
    if (category <= Category::Sixes && upper < 63 && upper + score >= 63)
        gain += 35;
    const bool ownFivaroFilled = !(open & Bit(Category::Fivaro));
    // An entry that scores nothing earns no bonus: five twos put under Sixes gain 0.
    if (live && ownFivaroFilled && category != Category::Fivaro && score > 0 &&
        CategoryScore(Category::Fivaro, dice) == 50)
        gain += 100;
    return gain;
}

// The six lowest bits, value 63, stand for the cells up to Sixes.
constexpr std::uint16_t UpperCells = (1u << 6) - 1;

// The open cells of a column played one turn each, every turn searched by brute force.
class BruteColumn {
public:
    explicit BruteColumn(bool live) : live_(live) {}

    double Value(std::uint16_t open, int upper) {
        if (open == 0)
            return 0;
        // The upper total matters only while an upper cell is open.
        if (!(open & UpperCells))
            upper = 0;
        // The key is made after the upper total has been cleared, so states that differ only in a
        // total that no longer matters share one result.
        const auto key = std::make_pair(open, upper);
        if (auto known = values_.find(key); known != values_.end())
            return known->second;
        // For the dice a turn ends with, the search asks what the best entry is worth: its gain
        // now plus the value of the column without that cell. Each level closes one cell, so the
        // recursion ends when none is open.
        BruteTurn turn([&](const DiceFaces& dice) {
            double best = -std::numeric_limits<double>::infinity();
            for (Category category : AllCategories) {
                if (!(open & Bit(category)))
                    continue;
                const int score = CategoryScore(category, dice);
                // Every total from 63 on behaves alike, and capping it keeps the number of states
                // small.
                const int nextUpper =
                    category <= Category::Sixes ? std::min(63, upper + score) : upper;
                best = std::max(best, EntryGain(category, dice, upper, open, live_) +
                                          Value(open & ~Bit(category), nextUpper));
            }
            return best;
        });
        // By now the smaller states this one depends on are in the same map, ready for later
        // cases.
        return values_[key] = turn.Opening();
    }

private:
    bool live_;
    std::map<std::pair<std::uint16_t, int>, double> values_;
};

struct ColumnCase {
    const char* what;
    std::vector<Category> open;
    int upper;
    bool live;
};

} // namespace

TEST(ColumnValues, FewOpenCellsAreWorthWhatABruteForceOverEveryTurnFinds) {
    // From 45, three sixes reach exactly 63. From 50, two sixes stop at 62, one short, so again
    // three are needed. The paired cells test the choice of which to fill first.
    const ColumnCase cases[] = {
        {"Chance alone", {Category::Chance}, 0, false},
        {"Fivaro! alone", {Category::Fivaro}, 0, false},
        {"Fivaro! alone earns no bonus Fivaro itself", {Category::Fivaro}, 0, true},
        {"Sixes with the bonus at three sixes", {Category::Sixes}, 45, false},
        {"Chance with the bonus Fivaro live", {Category::Chance}, 0, true},
        {"Large Straight alone", {Category::LargeStraight}, 0, false},
        {"Fivaro! before a live Chance", {Category::Fivaro, Category::Chance}, 0, true},
        {"Sixes or Chance, three sixes short of the bonus",
         {Category::Sixes, Category::Chance},
         50,
         false},
        {"both straights", {Category::SmallStraight, Category::LargeStraight}, 0, false},
    };
    // The key holds no live flag, so each setting needs its own object. Both keep their results
    // from case to case.
    BruteColumn dead(false), live(true);
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint16_t open = 0;
        for (Category category : c.open)
            open |= Bit(category);
        // ColumnValues wants the filled cells, the complement of the open ones within AllFilled.
        // The cast is needed because ~ widens its operand to int.
        const auto filled = static_cast<std::uint16_t>(ColumnValues::AllFilled & ~open);
        const ColumnValues values(filled);
        EXPECT_NEAR(values.Value(filled, c.upper, c.live),
                    (c.live ? live : dead).Value(open, c.upper), 1e-3);
    }
}

TEST(ColumnValues, FiveAlikeInThreeRollsIsAsLikelyAsPublished) {
    const auto filled =
        static_cast<std::uint16_t>(ColumnValues::AllFilled & ~Bit(Category::Fivaro));
    const ColumnValues values(filled);
    // Playing for five alike, three rolls make it with probability 0.04603.
    EXPECT_NEAR(values.Value(filled, 0, false) / 50, 0.04603, 0.00001);
}

namespace {

// The cells filled in every state of a column whose open cells are among these.
const std::uint16_t FewOpen = static_cast<std::uint16_t>(
    ColumnValues::AllFilled &
    ~(Bit(Category::Aces) | Bit(Category::Sixes) | Bit(Category::FourOfAKind) |
      Bit(Category::Fivaro) | Bit(Category::Chance)));

} // namespace

TEST(ColumnValues, TheProgramsTablesAreTheSolvedOnes) {
    const ColumnValues solved(FewOpen);
    const ColumnValues& shared = SharedColumnValues();
    for (int filled = FewOpen; filled <= ColumnValues::AllFilled; ++filled) {
        // Counting upwards also meets masks that open a cell outside the five; those were not
        // solved here and are skipped.
        if ((filled & FewOpen) != FewOpen)
            continue;
        for (int upper = 0; upper <= ColumnValues::UpperCap; ++upper)
            for (bool live : {false, true}) {
                const auto mask = static_cast<std::uint16_t>(filled);
                // The comparison is exact, so even a rounding difference between stored and solved
                // values fails.
                ASSERT_EQ(shared.Value(mask, upper, live), solved.Value(mask, upper, live))
                    << "filled " << filled << ", upper " << upper << ", live " << live;
            }
    }
}

TEST(ColumnValues, StoredTablesComeBackOnlyWhenWhole) {
    const ColumnValues solved(FewOpen);
    const std::vector<std::byte> stored = solved.Stored();
    const auto back = ColumnValues::FromStored(stored);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Stored(), stored);

    struct Damage {
        const char* what;
        std::function<void(std::vector<std::byte>&)> apply;
    };
    // Each case harms something else: the length, the leading bytes or the very end of the values.
    // XOR with a nonzero mask changes a byte whatever it held.
    const Damage damages[] = {
        {"empty", [](auto& bytes) { bytes.clear(); }},
        {"cut short", [](auto& bytes) { bytes.pop_back(); }},
        {"one byte too many", [](auto& bytes) { bytes.push_back(std::byte{0}); }},
        {"another magic", [](auto& bytes) { bytes[0] ^= std::byte{1}; }},
        {"another format", [](auto& bytes) { bytes[4] ^= std::byte{1}; }},
        {"one bit of the last value", [](auto& bytes) { bytes.back() ^= std::byte{0x10}; }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::vector<std::byte> bytes = stored;
        damage.apply(bytes);
        ASSERT_NE(bytes, stored);
        EXPECT_FALSE(ColumnValues::FromStored(bytes).has_value());
    }
}

TEST(ColumnValues, DamagedStoredTablesAreSolvedAnew) {
    const ColumnValues solved(FewOpen);
    std::vector<std::byte> stored = solved.Stored();
    int solves = 0;
    // Counts its calls, to tell tables that were read back from tables that were solved again.
    const auto solve = [&] {
        ++solves;
        return ColumnValues(FewOpen);
    };
    EXPECT_EQ(StoredOrSolved(stored, solve).Stored(), stored);
    EXPECT_EQ(solves, 0);
    // Flips one bit halfway through, leaving the length and the leading bytes intact.
    stored[stored.size() / 2] ^= std::byte{0x40};
    EXPECT_EQ(StoredOrSolved(stored, solve).Stored(), solved.Stored());
    EXPECT_EQ(solves, 1);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "expert/ColumnValues.h"
#include "Outcomes.h"

using namespace fivaro;
using fivaro::testing::BruteTurn;

namespace {

std::uint16_t Bit(Category category) {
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
    if (category <= Category::Sixes && upper < 63 && upper + score >= 63)
        gain += 35;
    const bool ownFivaroFilled = !(open & Bit(Category::Fivaro));
    if (live && ownFivaroFilled && category != Category::Fivaro && score > 0 &&
        CategoryScore(Category::Fivaro, dice) == 50)
        gain += 100;
    return gain;
}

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
        const auto key = std::make_pair(open, upper);
        if (auto known = values_.find(key); known != values_.end())
            return known->second;
        BruteTurn turn([&](const DiceFaces& dice) {
            double best = -std::numeric_limits<double>::infinity();
            for (Category category : AllCategories) {
                if (!(open & Bit(category)))
                    continue;
                const int score = CategoryScore(category, dice);
                const int nextUpper =
                    category <= Category::Sixes ? std::min(63, upper + score) : upper;
                best = std::max(best, EntryGain(category, dice, upper, open, live_) +
                                          Value(open & ~Bit(category), nextUpper));
            }
            return best;
        });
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
    BruteColumn dead(false), live(true);
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint16_t open = 0;
        for (Category category : c.open)
            open |= Bit(category);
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

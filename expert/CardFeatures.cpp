#include "expert/CardFeatures.h"

#include <algorithm>
#include <cstddef>

#include "rules/CategoryScoring.h"
#include "rules/Totals.h"

namespace fivaro {
namespace {

// Which of the ranges a value falls in: the first whose upper bound it does not
// exceed, or one past the last.
template <std::size_t N> int RangeOf(int value, const std::array<int, N>& upperBounds) {
    return static_cast<int>(std::lower_bound(upperBounds.begin(), upperBounds.end(), value) -
                            upperBounds.begin());
}

// The stage of the game by the cells still open: late, fairly late, middle,
// fairly early, early.
int StageOf(int openCells) {
    return RangeOf(openCells, std::array{6, 14, 22, 30});
}

int MarkableBucket(int openMarkable) {
    return RangeOf(openMarkable, std::array{0, 1, 2, 3, 6});
}

// How a column stands towards its upper bonus: earned, out of reach, or by how
// much three of each open face would pass or miss the threshold.
int UpperState(int upperTotal, int parStillToCome, int mostStillToCome) {
    if (upperTotal >= UpperBonusThreshold)
        return 0;
    if (upperTotal + mostStillToCome < UpperBonusThreshold)
        return 1;
    return 2 +
           RangeOf(upperTotal + parStillToCome - UpperBonusThreshold, std::array{-9, -4, 0, 5, 10});
}

// Worked out once, as the features of a card are asked for in every valuation.
const std::array<bool, CategoryCount>& CategoriesABonusFivaroCanGoIn() {
    static const std::array<bool, CategoryCount> canGo = [] {
        std::array<bool, CategoryCount> each{};
        for (Category category : AllCategories)
            each[static_cast<std::size_t>(category) - 1] = BonusFivaroCanGoIn(category);
        return each;
    }();
    return canGo;
}

} // namespace

CardFeatures::CardFeatures(const TPlayerScores& card) {
    const std::array<bool, CategoryCount>& bonusCanGo = CategoriesABonusFivaroCanGoIn();
    int openCells = 0;
    std::array<int, CategoryCount> patterns{};
    std::array<int, ColumnCount> markable{}, upper{}, par{}, most{};
    int fivarosFilled = 0;
    for (Category category : AllCategories) {
        const auto c = static_cast<std::size_t>(category) - 1;
        for (Column column : AllColumns) {
            const auto k = static_cast<std::size_t>(column) - 1;
            const bool upperCell = SectionOf(category) == Section::Upper;
            if (card.IsEmpty(category, column)) {
                ++openCells;
                patterns[c] |= 1 << k;
                if (bonusCanGo[c])
                    ++markable[k];
                if (upperCell) {
                    par[k] += 3 * static_cast<int>(category);
                    most[k] += 5 * static_cast<int>(category);
                }
            } else {
                if (upperCell)
                    upper[k] += card.Score(category, column);
                if (category == Category::Fivaro)
                    ++fivarosFilled;
            }
        }
    }
    const int stage = StageOf(openCells);
    // Every feature index is (what) * Stages + stage; the same what without its
    // stage follows all of them.
    auto add = [this, stage](int byStage) {
        on_[static_cast<std::size_t>(onCount_++)] = static_cast<std::int16_t>(byStage);
        on_[static_cast<std::size_t>(onCount_++)] =
            static_cast<std::int16_t>(ByStageCount + (byStage - stage) / Stages);
    };
    for (std::size_t c = 0; c < patterns.size(); ++c)
        add(CategoryPatternBase + (static_cast<int>(c) * OpenPatterns + patterns[c]) * Stages +
            stage);
    int pair = 0;
    for (std::size_t a = 0; a < patterns.size(); ++a)
        for (std::size_t b = a + 1; b < patterns.size(); ++b)
            on_[static_cast<std::size_t>(onCount_++)] = static_cast<std::int16_t>(
                PairBase + (pair++ * OpenPatterns + patterns[a]) * OpenPatterns + patterns[b]);
    for (std::size_t k = 0; k < ColumnCount; ++k) {
        const int column = static_cast<int>(k);
        const int markableState =
            (column * MarkableBuckets + MarkableBucket(markable[k])) * FivaroFilledCounts +
            fivarosFilled;
        add(MarkableBase + markableState * Stages + stage);
        add(UpperBase + (column * UpperStates + UpperState(upper[k], par[k], most[k])) * Stages +
            stage);
    }
}

} // namespace fivaro

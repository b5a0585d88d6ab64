/*
 * Corrects the valuation's forecast for a card and puts a range around it with linear formulas.
 * SpreadOf picks the weights by the number of filled cells and rolls made, CalibrationTerms::Of
 * reduces the card to a row of figures, and Dot multiplies the two for the shift and for each end
 * of the range. The weights belong to the terms by position alone, so the order of the terms and
 * the measured table must change together.
 */
#include "expert/FinalScoreSpreads.h"

#include <algorithm>
#include <cstddef>

#include "rules/CategoryScoring.h"
#include "rules/Totals.h"

namespace fivaro {
namespace {

double Dot(const std::array<double, CalibrationTerms::Count>& weights,
           const std::array<double, CalibrationTerms::Count>& terms) {
    double sum = 0;
    for (std::size_t i = 0; i < terms.size(); ++i)
        sum += weights[i] * terms[i];
    return sum;
}

} // namespace

// One pass over the cells collects the counts, with index k standing for the column of weight k +
// 1; a second, over the columns, judges the upper bonuses.
std::array<double, CalibrationTerms::Count> CalibrationTerms::Of(const TPlayerScores& card,
                                                                 double futureGain) {
    std::array<int, ColumnCount> open{}, upper{}, mostStillToCome{};
    int zeroFivaros = 0, openFivaros = 0;
    int freeCategories = 0;
    // Where a bonus Fivaro could still go, by the weight it would earn there;
    // once every "Fivaro!" cell is filled, five alike earn it at once.
    int bonusWeights = 0;
    // The points of open cells that a roll either makes in full or not at all,
    // which spread the games that still have them most.
    int allOrNothing = 0;
    for (Category category : AllCategories) {
        int openColumns = 0;
        for (Column column : AllColumns) {
            const auto k = static_cast<std::size_t>(column) - 1;
            const bool upperCell = SectionOf(category) == Section::Upper;
            if (card.IsEmpty(category, column)) {
                ++open[k];
                ++openColumns;
                openFivaros += category == Category::Fivaro ? 1 : 0;
                bonusWeights += BonusFivaroCanGoIn(category) ? static_cast<int>(column) : 0;
                // A category without a fixed score adds nothing here.
                allOrNothing += FixedScore(category).value_or(0) * static_cast<int>(column);
                // Five alike is the most an upper cell can bring, and upper categories are
                // numbered by their face: category 6 still open adds 30.
                if (upperCell)
                    mostStillToCome[k] += 5 * static_cast<int>(category);
            } else if (upperCell) {
                upper[k] += card.Score(category, column);
            } else if (category == Category::Fivaro && card.Score(category, column) == 0) {
                ++zeroFivaros;
            }
        }
        freeCategories += openColumns >= 2 ? 1 : 0;
    }
    int bonusesEarned = 0, bonusesLost = 0;
    for (std::size_t k = 0; k < ColumnCount; ++k) {
        bonusesEarned += upper[k] >= UpperBonusThreshold ? 1 : 0;
        // Out of reach means that even five alike in each open upper cell falls short. With 20
        // points and categories 1 and 2 open, the column can reach 20 + 5 + 10 = 35 at most. A
        // column cannot count as both earned and lost.
        bonusesLost += upper[k] + mostStillToCome[k] < UpperBonusThreshold ? 1 : 0;
    }
    // The totals are worked out on a copy because the card passed in is const.
    TPlayerScores totalled = card;
    const double grandTotal = ComputeTotals(totalled).GrandTotal;
    // The order must match the weights in StageSpread. The divisions are part of what the weights
    // were learned on, so changing one calls for new weights.
    return {1,
            static_cast<double>(open[0]),
            static_cast<double>(open[1]),
            static_cast<double>(open[2]),
            futureGain / 100,
            grandTotal / 100,
            static_cast<double>(zeroFivaros),
            static_cast<double>(bonusesEarned),
            static_cast<double>(bonusesLost),
            static_cast<double>(freeCategories),
            static_cast<double>(openFivaros),
            bonusWeights / 10.0,
            openFivaros == 0 ? bonusWeights / 10.0 : 0,
            allOrNothing / 100.0};
}

int FilledCellCount(const TPlayerScores& card) {
    int filled = 0;
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            filled += card.IsEmpty(category, column) ? 0 : 1;
    return filled;
}

FinalScoreSpread SpreadOf(const FinalScoreSpreads& spreads, const TPlayerScores& card,
                          int rollsMade, double futureGain) {
    const int filled = FilledCellCount(card);
    // Must come before the lookup: the table has rows for 0 to CellsPerCard - 1 filled cells, and
    // a full card would index one past the end.
    if (filled == CellsPerCard)
        return {};
    const StageSpread& stage =
        spreads[static_cast<std::size_t>(filled)][static_cast<std::size_t>(rollsMade - 1)];
    const std::array<double, CalibrationTerms::Count> terms =
        CalibrationTerms::Of(card, futureGain);
    // The last open cell drops only the shift; the range is still taken from the table. Below, a
    // low end of 5 would become 0 and a high end of -3 would become 0.
    const double shift = filled == CellsPerCard - 1 ? 0 : Dot(stage.shift, terms);
    // The range holds the expectation, however the percentiles fall for a
    // card unlike those they were learned on.
    return {shift, std::min(0.0, Dot(stage.low, terms)), std::max(0.0, Dot(stage.high, terms))};
}

const FinalScoreSpreads& MeasuredExpertSpreads() {
    // The included rows must follow the nesting of the arrays: filled cells, then rolls made, then
    // shift, low and high. Rows left out at the end would compile and quietly count as zeros.
    static constexpr FinalScoreSpreads measured{{
#include "expert/MeasuredSpreads.inc"
    }};
    return measured;
}

} // namespace fivaro

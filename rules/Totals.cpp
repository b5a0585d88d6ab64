/*
 * Derives a card's totals from its filled cells, one column at a time, and adds the columns into
 * the grand total. Sums are kept in 32 bits and narrowed to 16 when they are stored.
 */
#include "rules/Totals.h"

namespace fivaro {
namespace {

std::int32_t SumOfFilledCells(const TPlayerScores& card, Section section, Column column) {
    std::int32_t sum = 0;
    // An empty cell holds -1, so adding it unchecked would take a point off the sum.
    for (Category category : AllCategories)
        if (SectionOf(category) == section && !card.IsEmpty(category, column))
            sum += card.Score(category, column);
    return sum;
}

// A mark on an empty cell counts only once that cell is filled.
std::int32_t MarkedFilledCells(const TPlayerScores& card, Column column) {
    std::int32_t count = 0;
    for (Category category : AllCategories)
        if (!card.IsEmpty(category, column) && card.Mark(category, column) != Unmarked)
            ++count;
    return count;
}

} // namespace

CardTotals ComputeTotals(TPlayerScores& card) {
    CardTotals totals;
    std::int32_t grandTotal = 0;
    for (Column column : AllColumns) {
        const auto k = static_cast<std::size_t>(column) - 1;
        const std::int32_t weight = static_cast<std::int32_t>(column);

        // Example for the double column: upper 65 earns 35 and becomes 100; with lower 120 the
        // combined 220 weighs 440, and one mark adds 200, giving 640.
        const std::int32_t upper = SumOfFilledCells(card, Section::Upper, column);
        const std::int32_t bonus = upper >= UpperBonusThreshold ? UpperBonus : 0;
        const std::int32_t upperWithBonus = upper + bonus;
        const std::int32_t lower = SumOfFilledCells(card, Section::Lower, column);
        const std::int32_t combined = upperWithBonus + lower;
        const std::int32_t weighted = combined * weight;
        const std::int32_t bonusFivaros =
            BonusFivaroPerWeight * weight * MarkedFilledCells(card, column);

        totals.USTotal[k] = static_cast<std::int16_t>(upper);
        totals.Bonus[k] = static_cast<std::int16_t>(bonus);
        totals.USGTotal[k] = static_cast<std::int16_t>(upperWithBonus);
        totals.LSTotal[k] = static_cast<std::int16_t>(lower);
        totals.USTotalXfer[k] = static_cast<std::int16_t>(upperWithBonus);
        totals.ULSTotal[k] = static_cast<std::int16_t>(combined);
        totals.ComboTotal[k] = static_cast<std::int16_t>(weighted);
        totals.BonusFV[k] = static_cast<std::int16_t>(bonusFivaros);
        // The mark bonus already contains the weight, so it joins after the weighting.
        grandTotal += weighted + bonusFivaros;
    }
    totals.GrandTotal = static_cast<std::int16_t>(grandTotal);
    // The card keeps this value until the next call, so a changed cell needs a new computation.
    card.TotalScore = totals.GrandTotal;
    return totals;
}

} // namespace fivaro

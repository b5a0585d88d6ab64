/*
 * Picks the categories worth pointing out for a roll by testing each one's score and its row on
 * the card.
 */
#include "scorecard/Suggestions.h"

namespace fivaro {

bool RowHasOpenCell(const TPlayerScores& card, Category category) {
    for (Column column : AllColumns)
        if (card.IsEmpty(category, column))
            return true;
    return false;
}

Suggested SuggestedCategories(const TPlayerScores& cardOnView, const DiceFaces& dice) {
    Suggested suggested{};
    // Categories count from 1 and the array from 0, so category 1 goes to suggested[0].
    for (Category category : AllCategories)
        suggested[static_cast<std::size_t>(category) - 1] =
            CategoryScore(category, dice) != 0 && RowHasOpenCell(cardOnView, category);
    return suggested;
}

} // namespace fivaro

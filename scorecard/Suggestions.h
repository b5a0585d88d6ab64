#pragma once

#include <array>

#include "rules/CategoryScoring.h"
#include "rules/PlayerScores.h"

namespace fivaro {

// Per category in card order: whether its name is shown red.
using Suggested = std::array<bool, CategoryCount>;

// The categories the dice score more than 0 in that still have an open cell
// on the card on view. No bonus Fivaro is considered.
Suggested SuggestedCategories(const TPlayerScores& cardOnView, const DiceFaces& dice);

bool RowHasOpenCell(const TPlayerScores& card, Category category);

} // namespace fivaro

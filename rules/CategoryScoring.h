#pragma once

#include <array>

#include "rules/PlayerScores.h"

namespace fivaro {

// The faces of the five dice on the table, each 1 to 6, in the dice order.
using DiceFaces = std::array<int, 5>;

// What the five dice score in a category; the column plays no part.
int CategoryScore(Category category, const DiceFaces& dice);

// True when an entry with these dice on this card earns a bonus Fivaro:
// all three "Fivaro!" cells are filled (whatever they hold) and the dice are alike.
bool IsBonusFivaro(const TPlayerScores& card, const DiceFaces& dice);

// Whether a bonus Fivaro can ever be entered in the category: its cells carry
// the mark, and five alike of some face score there, as only an entry that
// scores is marked.
bool BonusFivaroCanGoIn(Category category);

// Enters the dice in an open cell as a scoring entry does: the category's value
// goes in, and a non-zero entry made while the bonus-Fivaro condition holds is
// marked. Returns the score entered.
int EnterRoll(TPlayerScores& card, Category category, Column column, const DiceFaces& dice);

} // namespace fivaro

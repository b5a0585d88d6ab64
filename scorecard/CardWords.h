#pragma once

#include <QString>

#include "rules/PlayerScores.h"

namespace fivaro {

// The words of the card in the player's language: a category's caption
// ("Aces", "Full house") and the word that names a column where a screen
// reader or a hint speaks of it ("single", "double", "triple").
QString CategoryName(Category category);
QString ColumnWord(Column column);

} // namespace fivaro

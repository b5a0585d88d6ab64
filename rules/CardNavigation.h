#pragma once

#include "rules/PlayerScores.h"

namespace fivaro {

// One score cell of a card.
struct CardCell {
    Category category;
    Column column;
    bool operator==(const CardCell&) const = default;
};

// The ways the keyboard moves between the score cells. On the card the upper
// section (Aces to Sixes) and the lower section (3 of a kind to Chance) stand
// side by side, each with its single, double and triple column, so the cells
// form six columns: the moves follow what the player sees, and Right from an
// upper triple cell goes on to the lower single cell of the same line.
enum class CardMove {
    Up,
    Down,
    Left,
    Right,
    LineStart,    // the leftmost cell of the line
    LineEnd,      // the rightmost cell of the line
    ColumnTop,    // the first cell of the column
    ColumnBottom, // the last cell of the column
    CardStart,    // Aces, single column
    CardEnd,      // Chance, triple column
};

// Where a move from a cell lands; a move past the edge of the card stays put.
// The lower section has one line more than the upper: moving left from
// Chance lands on the upper section's last line, and Chance's line starts
// at Chance's single cell.
CardCell MoveOnCard(CardCell from, CardMove move);

} // namespace fivaro

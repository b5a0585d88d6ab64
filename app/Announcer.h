#pragma once

#include <QString>

class QWidget;

namespace fivaro {

class ComputerTurns;
class Game;
class ScorecardPanel;

// Has a screen reader say whose turn it is as a game begins and whenever the
// turn passes, also to the same player of a one-player game.
void AnnounceTurns(Game& game, QWidget& window);

// Has a screen reader say what a computer player keeps and what it enters;
// the faces of its rolls are told as every roll's are.
void AnnounceComputerMoves(ComputerTurns& computers, QWidget& window);

// Has a screen reader say a person's entry with the card's new total, and
// what an undo gave back: the cell emptied and the dice as they are again.
void AnnounceEntries(Game& game, QWidget& window);

// Has a screen reader say whose card it is as the focus comes onto a cell of
// a card that is not the current person's own, or such a card comes on view
// under the focus: its cells are read as any card's are.
void AnnounceCardOwner(Game& game, ScorecardPanel& card, QWidget& window);

// The current player's totals as a screen reader says them, "Ann. Upper
// section: 45, 18 to the bonus; 63, bonus earned; ... Grand total: 480.";
// empty between games.
QString TotalsSaid(const Game& game);

} // namespace fivaro

#pragma once

class QWidget;

namespace fivaro {

class ComputerTurns;
class Game;

// Has a screen reader say whose turn it is as a game begins and whenever the
// turn passes, also to the same player of a one-player game.
void AnnounceTurns(Game& game, QWidget& window);

// Has a screen reader say what a computer player keeps and what it enters;
// the faces of its rolls are told as every roll's are.
void AnnounceComputerMoves(ComputerTurns& computers, QWidget& window);

} // namespace fivaro

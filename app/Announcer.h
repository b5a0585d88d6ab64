#pragma once

class QWidget;

namespace fivaro {

class Game;

// Has a screen reader say whose turn it is as a game begins and whenever the
// turn passes, also to the same player of a one-player game.
void AnnounceTurns(Game& game, QWidget& window);

} // namespace fivaro

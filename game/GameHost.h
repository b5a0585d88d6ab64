#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/HighScores.h"

namespace fivaro {

// The options as the settings file holds them, each read with default 0.
struct StoredOptions {
    std::int16_t suggestions = 0;
    std::int16_t keepSelected = 0;
    std::int16_t quickRoll = 0;
};

// What a game needs of the program around it: its windows (the New Game
// dialog and the result dialogs), the settings file and the end of the
// program. The main window gives the real ones, tests give doubles. The game
// counts each call that shows a window as a box open.
class GameHost {
public:
    virtual ~GameHost() = default;

    virtual StoredOptions ReadOptions() = 0;
    // The error text of a refused write.
    virtual std::optional<QString> WriteOption(const QString& key, std::int16_t value) = 0;

    // The New Game dialog over the empty player list, adding to it: true when
    // a game is to start, false when the player chose to quit.
    virtual bool EnterPlayers() = 0;
    virtual void ShowWinner(const QString& name, std::int16_t score) = 0;
    // The tied players' names, the leader first.
    virtual void ShowTie(const QStringList& names, std::int16_t score) = 0;
    // Merges the final totals into the high-score table; the error text of a refused write.
    virtual std::optional<QString> RecordHighScores(const std::vector<PlayerFinal>& finals) = 0;

    // Ends the program: the main window closes.
    virtual void Quit() = 0;
};

} // namespace fivaro

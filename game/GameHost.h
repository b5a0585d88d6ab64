#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "rules/HighScores.h"

namespace fivaro {

// The options' keys in the settings file's "Options" section.
namespace option_keys {
inline const QString Suggestions = "Suggestions";
inline const QString KeepSelected = "KeepSelected";
inline const QString QuickRoll = "QuickRoll";
inline const QString ComputerOpponents = "ComputerOpponents";
inline const QString ComputerStrength = "ComputerStrength";
} // namespace option_keys

// The options as the settings file holds them, each read with default 0.
struct StoredOptions {
    std::int16_t suggestions = 0;
    std::int16_t keepSelected = 0;
    std::int16_t quickRoll = 0;
    std::int16_t computerOpponents = 0;
    std::int16_t computerStrength = 0;
};

// An option's key in the settings file and the value to store under it.
using OptionValues = std::vector<std::pair<QString, std::int16_t>>;

// What a game needs of the program around it: its windows (the New Game
// dialog and the result dialogs), the settings file and the end of the
// program. The main window gives the real ones, tests give doubles. The game
// counts each call that shows a window as a box open.
class GameHost {
public:
    virtual ~GameHost() = default;

    virtual StoredOptions ReadOptions() = 0;
    // Stores the options in one change of the file; the error text of a refused write.
    virtual std::optional<QString> WriteOptions(const OptionValues& values) = 0;

    // The New Game dialog over the empty player list, adding at most `seats`
    // people to it: true when a game is to start, false when the player chose
    // to quit.
    virtual bool EnterPlayers(int seats) = 0;
    virtual void ShowWinner(const QString& name, std::int16_t score) = 0;
    // The tied players' names, the leader first.
    virtual void ShowTie(const QStringList& names, std::int16_t score) = 0;
    // Merges the final totals into the high-score table; the error text of a refused write.
    virtual std::optional<QString> RecordHighScores(const std::vector<PlayerFinal>& finals) = 0;

    // Ends the program: the main window closes.
    virtual void Quit() = 0;
};

} // namespace fivaro

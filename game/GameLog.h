#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "expert/ComputerPlayers.h"
#include "options/Options.h"
#include "rules/CategoryScoring.h"
#include "rules/PlayerScores.h"
#include "rules/RollRules.h"

namespace fivaro {

// A seat of a game as the log is told it, in turn order.
struct LoggedSeat {
    QString name;
    // Set for a computer player: how well it plays.
    std::optional<Strength> computer;
};

// A game cut short, taken up again at the start of its turn in progress.
struct ContinuedGame {
    std::vector<LoggedSeat> seats;
    // One per seat, with its entries.
    std::vector<TPlayerScores> cards;
    int current = 0;
    Options options;
};

// What a game tells of itself as it is played, for a record of every game,
// and the one game it can take up again from there. Each call comes as the
// action is made; the default keeps nothing, which is what a game without a
// record does.
class GameLog {
public:
    virtual ~GameLog() = default;

    // A new game's first turn begins.
    // A new game's first turn begins, with these seats and options.
    virtual void Began(const std::vector<LoggedSeat>&, const Options&) {}
    // An option changed during a game: the options now in force.
    virtual void OptionsChanged(const Options&) {}
    // A seat's roll: the dice that rolled, and the five faces the dice show after it.
    virtual void Rolled(int, const std::array<bool, DiceCount>&, const DiceFaces&) {}
    // A seat's entry that stands: its cell, the faces entered and the score;
    // the game's last one comes with the final grand totals of every seat in
    // turn order.
    virtual void Entered(int, Category, Column, const DiceFaces&, int,
                         const std::optional<std::vector<int>>&) {}
    // The seat's last entry was taken back.
    virtual void Undone(int) {}

    // Whether a game cut short, other than the one being played, waits to be taken up.
    virtual bool CanContinue() { return false; }
    // The last game cut short, from now on the one being played; the game
    // being played gives way to it and is forgotten. Nothing when there is none.
    virtual std::optional<ContinuedGame> Continue() { return std::nullopt; }
};

} // namespace fivaro

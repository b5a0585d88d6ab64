#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

#include "expert/ComputerPlayers.h"
#include "options/Options.h"
#include "rules/HighScores.h"

namespace fivaro {

// The Computer Opponents dialog's choice.
struct OpponentsChoice {
    int count;
    Strength strength;
};

// What a game needs of the program around it: its windows (the New Game
// dialog, the result dialogs and those of the menu's commands), the settings
// file and the end of the program. The main window gives the real ones, tests
// give doubles. The game counts each call that shows a dialog as a box open;
// the manual's window is no dialog and leaves the game open to input.
class GameHost {
public:
    virtual ~GameHost() = default;

    virtual Options ReadOptions() = 0;
    // Stores these of the options in one change of the file, in the order
    // given; the error text of a refused write.
    virtual std::optional<QString> WriteOptions(const Options& options,
                                                const std::vector<Option>& which) = 0;

    // The New Game dialog over the empty player list, adding at most `seats`
    // people to it: true when a game is to start, false when the player chose
    // to quit.
    virtual bool EnterPlayers(int seats) = 0;
    // The Computer Opponents dialog over the choice in force: the new
    // choice, or nothing when the player cancels.
    virtual std::optional<OpponentsChoice> ChooseOpponents(const OpponentsChoice& current) = 0;
    virtual void ShowHighScores() = 0;
    // The players' figures over the finished games.
    virtual void ShowStatistics() = 0;
    // The expert's review of the last finished game; false when no game has
    // been finished.
    virtual bool ShowReview() = 0;
    virtual void ShowAbout() = 0;
    // The manual at its contents, in a window of its own that stays open
    // beside the game; the error text when the manual cannot be opened.
    virtual std::optional<QString> ShowHelp() = 0;
    virtual void ShowWinner(const QString& name, std::int16_t score) = 0;
    // The tied players' names, the leader first.
    virtual void ShowTie(const QStringList& names, std::int16_t score) = 0;
    // Merges the final totals into the high-score table; the error text of a refused write.
    virtual std::optional<QString> RecordHighScores(const std::vector<PlayerFinal>& finals) = 0;

    // Ends the program: the main window closes.
    virtual void Quit() = 0;
};

} // namespace fivaro

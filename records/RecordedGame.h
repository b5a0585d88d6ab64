#pragma once

#include <QDateTime>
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

// One seat of a recorded game, in turn order.
struct RecordedSeat {
    QString name;
    // Set for a computer player: the strength it began the game with.
    std::optional<Strength> computer;

    friend bool operator==(const RecordedSeat&, const RecordedSeat&) = default;
};

enum class ActionKind {
    Options, // the options in force: at the start, and whenever one changes
    Roll,    // the dice that rolled and the five faces they showed
    Entry,   // the five faces entered in a cell, and their score there
    Undo,    // the player's last entry taken back
};

// One thing that happened in a game, as it is stored; the fields its kind
// does not use keep their defaults.
struct RecordedAction {
    ActionKind kind = ActionKind::Options;
    // The seat whose turn it was; -1 for the options.
    int seat = -1;
    std::array<bool, DiceCount> rolled{};
    DiceFaces faces{};
    Category category = Category::Aces;
    Column column = Column::Single;
    int score = 0;
    Options options{};
    QDateTime at{};

    friend bool operator==(const RecordedAction&, const RecordedAction&) = default;
};

// A game as the records hold it, its actions in the order they were made.
struct RecordedGame {
    qint64 id = 0;
    QDateTime started{};
    std::vector<RecordedSeat> seats;
    std::vector<RecordedAction> actions;
};

} // namespace fivaro

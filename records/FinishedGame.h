#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

#include "expert/ComputerPlayers.h"

namespace fivaro {

// One player of a finished game, as the statistics count it.
struct FinishedSeat {
    // As entered; a computer keeps the name it played under.
    QString name;
    // Set for a computer player: how well it played.
    std::optional<Strength> computer;
    // The final grand total.
    int total = 0;
};

// A game whose last entry is stored, its players in turn order.
struct FinishedGame {
    qint64 id = 0;
    QDateTime finishedAt;
    std::vector<FinishedSeat> seats;
};

} // namespace fivaro

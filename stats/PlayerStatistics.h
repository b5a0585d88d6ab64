#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "expert/ComputerPlayers.h"
#include "records/FinishedGame.h"

namespace fivaro {

// One row of the statistics: a person, counted by name as the high-score
// table compares names, or every computer seat of one strength.
struct PlayerFigures {
    // For a person the name as last played; a computer's row has none.
    QString name;
    std::optional<Strength> computer;
    int games = 0;
    // Of the games with more than one player, how many there were and in
    // how many this player alone had the highest total.
    int gamesWithOthers = 0;
    int won = 0;
    double mean = 0;
    int best = 0;
    int worst = 0;
    // The totals, one a game, in the order the games were finished.
    std::vector<int> totals;
    // The id of the last of those games.
    qint64 lastGame = 0;
};

// The rows of the finished games: people first, most games first (of equal
// numbers, who played first comes first), then the strengths Easy, Medium
// and Expert, each only where it played. Every computer seat counts as one
// game of its strength. A shared top total is a tie and no one's win.
std::vector<PlayerFigures> PlayerStatistics(const std::vector<FinishedGame>& games);

// The mean of the first one, two, three ... values.
std::vector<double> RunningMeans(const std::vector<int>& values);

} // namespace fivaro

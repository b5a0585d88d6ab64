#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

// What the test of several copies of the game on one settings file and the
// copies it starts (SettingsCopy.cpp) agree on: the rounds, the games each copy
// finishes in a round and the option it changes after each.
namespace fivaro::testing::copies {

inline constexpr int Copies = 3;
inline constexpr int Rounds = 20;
// All games of a round fit in the ten rows, so that every score must stay.
inline constexpr int GamesPerCopy = 3;

struct Game {
    QString name;
    std::int16_t score;
    QDate date;
};

// Every game of a round has a score, a name and a date of its own, and the
// scores come in an order that puts each new one at another place.
inline Game GameOf(int copy, int game) {
    const int index = game * Copies + copy;
    const int rank = index * 4 % (Copies * GamesPerCopy); // 4 and 9 share no factor
    return {QStringLiteral("Copy %1 game %2").arg(copy).arg(game),
            static_cast<std::int16_t>(100 + 10 * rank), QDate(2001, 1, 1).addDays(index)};
}

inline QString OptionKey(int copy, int game) {
    return QStringLiteral("Copy%1Change%2").arg(copy).arg(game);
}

// Each round starts from no file.
inline QString RoundPath(const QString& folder, int round) {
    return QStringLiteral("%1/round%2/FV.INI").arg(folder).arg(round);
}

} // namespace fivaro::testing::copies

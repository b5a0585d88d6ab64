/*
 * Feeds lists of finished games to PlayerStatistics and checks the rows it returns, their order
 * included. Short helpers build the seats and games, and Line flattens each returned row into one
 * string, so that a case is a list of games beside the text it must give. Played hands out times
 * and ids that rise together, while the case about equal moments calls At to set them apart.
 * RunningMeans is checked on its own with plain totals.
 */
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "stats/PlayerStatistics.h"

using namespace fivaro;

namespace {

FinishedSeat Person(const char* name, int total) {
    return {QString::fromUtf8(name), std::nullopt, total};
}

// Rows for computers are grouped by this strength and not by name: "Computer" and "Computer 2",
// both Easy, end up in one row.
FinishedSeat Computer(const char* name, Strength strength, int total) {
    return {name, strength, total};
}

const QDateTime FirstEvening(QDate(2026, 12, 26), QTime(19, 0), Qt::UTC);

// Time and id are given separately so that a case can put two games at the same moment and leave
// the id to decide their order.
FinishedGame At(int minute, qint64 id, std::vector<FinishedSeat> seats) {
    return {id, FirstEvening.addSecs(60 * minute), std::move(seats)};
}

// Games finished a minute apart, in the order given.
std::vector<FinishedGame> Played(const std::vector<std::vector<FinishedSeat>>& games) {
    std::vector<FinishedGame> played;
    // The size before the push numbers the game: the first gets minute 0 and id 1, the second
    // minute 1 and id 2. No two share a moment, so the list order is also the finishing order.
    for (const auto& seats : games)
        played.push_back(
            At(static_cast<int>(played.size()), static_cast<qint64>(played.size()) + 1, seats));
    return played;
}

std::string StrengthWord(Strength strength) {
    switch (strength) {
    case Strength::Easy:
        return "Easy";
    case Strength::Medium:
        return "Medium";
    case Strength::Expert:
        return "Expert";
    }
    return "?";
}

// A row as one line: "Ann: 2 games, won 1 of 2, mean 275.0, best 300, worst 250; 300 250".
std::string Line(const PlayerFigures& row) {
    QStringList totals;
    for (int total : row.totals)
        totals << QString::number(total);
    const std::string who =
        row.computer ? "computers " + StrengthWord(*row.computer) : row.name.toStdString();
    // Each arg fills the lowest-numbered marker left, so the calls must stay in the order of %1 to
    // %7. The mean is rounded to one decimal: 20, 50 and 70 give 140 / 3, printed as 46.7.
    return who + ": " +
           QString("%1 games, won %2 of %3, mean %4, best %5, worst %6; %7")
               .arg(row.games)
               .arg(row.won)
               .arg(row.gamesWithOthers)
               .arg(QString::number(row.mean, 'f', 1))
               .arg(row.best)
               .arg(row.worst)
               .arg(totals.join(' '))
               .toStdString();
}

TEST(PlayerStatistics, CountsEachPlayersGamesWinsAndTotals) {
    struct Case {
        const char* what;
        std::vector<FinishedGame> games;
        std::vector<std::string> rows;
    };
    // Games played alone count as games but not in "won x of y". In the computers case the second
    // game seats Easy twice, at 150 and 250, beside Ann's 100: that is two games for the row, a
    // mean of 400 / 2 = 200, and one win of two because only the 250 tops the game. In the last
    // case time orders first and id second, so ids 1, 3, 2 give 100 300 200.
    const Case cases[] = {
        {"no games", {}, {}},
        {"games of one player count, but not among the wins",
         Played({{Person("Ann", 200)}, {Person("Ann", 300)}}),
         {"Ann: 2 games, won 0 of 0, mean 250.0, best 300, worst 200; 200 300"}},
        {"a shared top total is no one's win",
         Played({{Person("Ann", 300), Person("Bob", 300), Person("Cid", 100)},
                 {Person("Ann", 250), Person("Bob", 200)}}),
         {"Ann: 2 games, won 1 of 2, mean 275.0, best 300, worst 250; 300 250",
          "Bob: 2 games, won 0 of 2, mean 250.0, best 300, worst 200; 300 200",
          "Cid: 1 games, won 0 of 1, mean 100.0, best 100, worst 100; 100"}},
        {"a tie below the top leaves the win to the top",
         Played({{Person("Dee", 310), Person("Eve", 200), Person("Fay", 200)}}),
         {"Dee: 1 games, won 1 of 1, mean 310.0, best 310, worst 310; 310",
          "Eve: 1 games, won 0 of 1, mean 200.0, best 200, worst 200; 200",
          "Fay: 1 games, won 0 of 1, mean 200.0, best 200, worst 200; 200"}},
        {"names the same but for the case of a to z are one player, named as last played",
         Played({{Person("ann", 100)},
                 {Person("ANN", 200), Person("Bob", 50)},
                 {Person("Ann", 300)},
                 {Person("Jürgen", 10)},
                 {Person("JÜRGEN", 20)}}),
         {"Ann: 3 games, won 1 of 1, mean 200.0, best 300, worst 100; 100 200 300",
          "Bob: 1 games, won 0 of 1, mean 50.0, best 50, worst 50; 50",
          "Jürgen: 1 games, won 0 of 0, mean 10.0, best 10, worst 10; 10",
          "JÜRGEN: 1 games, won 0 of 0, mean 20.0, best 20, worst 20; 20"}},
        {"computers count by strength, every seat a game, after the people",
         Played({{Person("Ann", 200), Computer("Computer", Strength::Expert, 400)},
                 {Computer("Computer", Strength::Easy, 150),
                  Computer("Computer 2", Strength::Easy, 250), Person("Ann", 100)},
                 {Person("Computer", 90)}}),
         {"Ann: 2 games, won 0 of 2, mean 150.0, best 200, worst 100; 200 100",
          "Computer: 1 games, won 0 of 0, mean 90.0, best 90, worst 90; 90",
          "computers Easy: 2 games, won 1 of 2, mean 200.0, best 250, worst 150; 150 250",
          "computers Expert: 1 games, won 1 of 1, mean 400.0, best 400, worst 400; 400"}},
        {"people by games played, of equal numbers who played first",
         Played({{Person("Bob", 10)},
                 {Person("Ann", 20)},
                 {Person("Cid", 30)},
                 {Person("Cid", 40)},
                 {Person("Ann", 50)},
                 {Person("Bob", 60)},
                 {Person("Ann", 70)}}),
         {"Ann: 3 games, won 0 of 0, mean 46.7, best 70, worst 20; 20 50 70",
          "Bob: 2 games, won 0 of 0, mean 35.0, best 60, worst 10; 10 60",
          "Cid: 2 games, won 0 of 0, mean 35.0, best 40, worst 30; 30 40"}},
        {"totals in the order the games were finished, of the same moment the first recorded",
         {At(1, 2, {Person("Ann", 200)}), At(0, 3, {Person("Ann", 300)}),
          At(0, 1, {Person("Ann", 100)})},
         {"Ann: 3 games, won 0 of 0, mean 200.0, best 300, worst 100; 100 300 200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> rows;
        for (const PlayerFigures& row : PlayerStatistics(c.games))
            rows.push_back(Line(row));
        // Whole lists are compared, so a missing, extra or misplaced row fails as well as a wrong
        // figure.
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(PlayerStatistics, TheRunningMeanIsTheMeanOfEveryTotalSoFar) {
    EXPECT_EQ(RunningMeans({}), std::vector<double>{});
    // The sums 100, 300, 900 and 1000 are divided by 1, 2, 3 and 4.
    EXPECT_EQ(RunningMeans({100, 200, 600, 100}), (std::vector<double>{100, 150, 300, 250}));
}

} // namespace

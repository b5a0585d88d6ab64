/*
 * Turns a list of finished games into the rows of the statistics. The games are first put in the
 * order they were finished, because the totals, the last name used and the last game id all follow
 * from the order of counting. Each seat is then counted into a person's row or a strength's row,
 * and a row's best, worst and mean are worked out only after its last seat is in.
 */
#include "stats/PlayerStatistics.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>

#include "rules/PlayerNames.h"

namespace fivaro {
namespace {

constexpr Strength Strengths[] = {Strength::Easy, Strength::Medium, Strength::Expert};

// Whether the seat alone had the game's highest total.
bool AloneOnTop(const FinishedGame& game, const FinishedSeat& seat) {
    // The seat is told from the others by its address, so it must be a reference into game.seats;
    // a copy would meet its own total and never win. With totals 300, 300 and 250 nobody is alone
    // on top.
    return std::ranges::none_of(game.seats, [&](const FinishedSeat& other) {
        return &other != &seat && other.total >= seat.total;
    });
}

void Count(PlayerFigures& row, const FinishedGame& game, const FinishedSeat& seat) {
    row.totals.push_back(seat.total);
    row.lastGame = game.id;
    if (game.seats.size() > 1) {
        ++row.gamesWithOthers;
        row.won += AloneOnTop(game, seat) ? 1 : 0;
    }
}

// Needs at least one total, for the smallest and largest as well as the division. That holds
// because a row is made only when a seat is about to be counted into it.
void Summarise(PlayerFigures& row) {
    row.games = static_cast<int>(row.totals.size());
    const auto [worst, best] = std::ranges::minmax(row.totals);
    row.best = best;
    row.worst = worst;
    row.mean = std::accumulate(row.totals.begin(), row.totals.end(), 0.0) / row.games;
}

// The games in the order they were finished; of games finished at the same
// moment, the one recorded first.
std::vector<const FinishedGame*> InOrderFinished(const std::vector<FinishedGame>& games) {
    std::vector<const FinishedGame*> ordered;
    ordered.reserve(games.size());
    for (const FinishedGame& game : games)
        ordered.push_back(&game);
    std::ranges::stable_sort(ordered, [](const FinishedGame* a, const FinishedGame* b) {
        return std::tie(a->finishedAt, a->id) < std::tie(b->finishedAt, b->id);
    });
    return ordered;
}

} // namespace

std::vector<PlayerFigures> PlayerStatistics(const std::vector<FinishedGame>& games) {
    std::vector<PlayerFigures> people;
    std::map<std::string, std::size_t> personRow;
    std::map<Strength, PlayerFigures> computers;
    for (const FinishedGame* game : InOrderFinished(games))
        for (const FinishedSeat& seat : game->seats) {
            if (seat.computer) {
                PlayerFigures& row = computers[*seat.computer];
                row.computer = seat.computer;
                Count(row, *game, seat);
                continue;
            }
            // A new name gets the index of the row appended next. An index stays good when the
            // vector grows, but not once the rows are sorted, so sorting waits until every seat is
            // counted.
            const auto [found, added] =
                personRow.try_emplace(FoldedName(seat.name.toStdString()), people.size());
            if (added)
                people.emplace_back();
            PlayerFigures& row = people[found->second];
            row.name = seat.name;
            Count(row, *game, seat);
        }

    for (PlayerFigures& row : people)
        Summarise(row);
    std::ranges::stable_sort(people, std::greater{}, &PlayerFigures::games);
    for (Strength strength : Strengths)
        if (auto found = computers.find(strength); found != computers.end()) {
            Summarise(found->second);
            people.push_back(std::move(found->second));
        }
    return people;
}

std::vector<double> RunningMeans(const std::vector<int>& values) {
    std::vector<double> means;
    means.reserve(values.size());
    double sum = 0;
    for (int value : values) {
        sum += value;
        // The size is taken before the push, hence the one added: 200, 300, 250 give 200, 250,
        // 250.
        means.push_back(sum / static_cast<double>(means.size() + 1));
    }
    return means;
}

} // namespace fivaro

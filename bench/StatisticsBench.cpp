// The Statistics window over 10,000 finished games: the figures alone, the
// window from its making to its first paint, the same from a records file
// holding the games, and a change of row.

#include <QAbstractItemView>
#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include "bench/BenchSupport.h"
#include "records/GameRecords.h"
#include "stats/LineGraph.h"
#include "stats/PlayerStatistics.h"
#include "stats/Statistics.h"

namespace fivaro::bench {
namespace {

using benchmark::kMillisecond;

constexpr int StoredGames = 10'000;

// Games as a household plays them: one to four of twelve people, their
// names typed in either case now and then, with up to three computers of any
// strength; totals between 800 and 2,400.
std::vector<FinishedGame> SyntheticGames() {
    const QStringList people{"Ann", "Bob", "Cid", "Dee", "Eve", "Fay",
                             "Gus", "Hal", "Ida", "Jon", "Kim", "Lou"};
    std::mt19937 random(20261226);
    const auto upTo = [&random](int most) {
        return std::uniform_int_distribution<int>(0, most)(random);
    };
    const QDateTime first(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    std::vector<FinishedGame> games;
    games.reserve(StoredGames);
    for (int g = 0; g < StoredGames; ++g) {
        FinishedGame game{g + 1, first.addSecs(1800LL * g), {}};
        const int persons = 1 + upTo(3);
        for (int p = 0; p < persons; ++p) {
            QString name = people[(g + 5 * p) % people.size()];
            if (upTo(9) == 0)
                name = name.toUpper();
            game.seats.push_back({name, std::nullopt, 800 + upTo(1600)});
        }
        for (int c = upTo(3); c > 0; --c)
            game.seats.push_back(
                {QString("Computer %1").arg(c), static_cast<Strength>(upTo(2)), 800 + upTo(1600)});
        games.push_back(std::move(game));
    }
    return games;
}

const std::vector<FinishedGame>& Games() {
    static const std::vector<FinishedGame> games = SyntheticGames();
    return games;
}

void BM_StatisticsFigures(benchmark::State& state) {
    state.SetLabel("statistics: the figures of 10,000 games");
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerStatistics(Games()));
}
BENCHMARK(BM_StatisticsFigures)->Unit(kMillisecond)->UseRealTime();

// The window over the games `read` gives, from their reading to the window
// shown and painted once.
void TimeTheWindowOpening(benchmark::State& state,
                          const std::function<std::vector<FinishedGame>()>& read) {
    Guarded(state, [&] {
        PaintCounter paints;
        for (auto _ : state) {
            TfrmStatistics dialog(read());
            dialog.show();
            QCoreApplication::processEvents();
            if (dialog.findChild<LineGraph*>()->Series().empty())
                throw std::runtime_error("the graph shows no row");
            Untimed untimed(state, &paints);
            dialog.hide();
        }
        ReportPaints(state, paints);
    });
}

void BM_StatisticsWindowOpens(benchmark::State& state) {
    state.SetLabel("statistics: window of 10,000 games opened and painted");
    TimeTheWindowOpening(state, [] { return Games(); });
}
BENCHMARK(BM_StatisticsWindowOpens)->Unit(kMillisecond)->UseRealTime();

// The same games stored in a records file, each begun and finished as a game
// is; its actions are left out, since the statistics read the games and
// their players alone.
class GamesOnFile {
public:
    GamesOnFile() : records_(folder_.path() + "/games.sqlite") {
        if (records_.Open().opening != GameRecords::Opening::Opened)
            throw std::runtime_error("the records file could not be made");
        for (const FinishedGame& game : Games()) {
            std::vector<RecordedSeat> seats;
            std::vector<int> totals;
            for (const FinishedSeat& seat : game.seats) {
                seats.push_back({seat.name, seat.computer});
                totals.push_back(seat.total);
            }
            const std::optional<qint64> id = records_.BeginGame(seats, Options{}, game.finishedAt);
            const RecordedAction lastEntry{.kind = ActionKind::Entry,
                                           .seat = static_cast<int>(seats.size()) - 1,
                                           .category = Category::Chance,
                                           .at = game.finishedAt};
            if (!id || !records_.Finish(*id, lastEntry, totals, game.finishedAt))
                throw std::runtime_error("a game could not be stored");
        }
    }

    const GameRecords& Records() const { return records_; }

private:
    QTemporaryDir folder_;
    GameRecords records_;
};

// From the records file to the window shown and painted once, as File >
// Statistics opens it.
void BM_StatisticsWindowOpensFromTheRecords(benchmark::State& state) {
    state.SetLabel("statistics: window of 10,000 stored games read, opened and painted");
    static const GamesOnFile stored;
    TimeTheWindowOpening(state, [] { return stored.Records().FinishedGames(); });
}
BENCHMARK(BM_StatisticsWindowOpensFromTheRecords)->Unit(kMillisecond)->UseRealTime();

// Down and Up in turn, each until the graph is redrawn with the row's totals.
void BM_StatisticsRowChange(benchmark::State& state) {
    state.SetLabel("statistics: next row chosen, graph redrawn");
    Guarded(state, [&] {
        TfrmStatistics dialog(Games());
        dialog.show();
        QCoreApplication::processEvents();
        auto* table = dialog.findChild<QAbstractItemView*>("PlayerTable");
        bool down = true;
        PaintCounter paints;
        for (auto _ : state) {
            QTest::keyClick(table, down ? Qt::Key_Down : Qt::Key_Up);
            QCoreApplication::processEvents();
            down = !down;
        }
        ReportPaints(state, paints);
    });
}
BENCHMARK(BM_StatisticsRowChange)->Unit(kMillisecond)->UseRealTime();

} // namespace
} // namespace fivaro::bench

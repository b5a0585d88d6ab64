// The Statistics window over 10,000 finished games: the figures alone, the
// window from its making to its first paint, and a change of row.

#include <QAbstractItemView>
#include <QApplication>
#include <QStringList>
#include <QTest>

#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "bench/BenchSupport.h"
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

// From the games in memory to the window shown and painted once.
void BM_StatisticsWindowOpens(benchmark::State& state) {
    state.SetLabel("statistics: window of 10,000 games opened and painted");
    Guarded(state, [&] {
        PaintCounter paints;
        for (auto _ : state) {
            TfrmStatistics dialog(Games());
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
BENCHMARK(BM_StatisticsWindowOpens)->Unit(kMillisecond)->UseRealTime();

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

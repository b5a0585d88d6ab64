// A whole eight-player game played through the real main window: for every
// turn one roll (Quick Roll) and an entry into the next open cell, confirmed;
// after the 312th entry the result dialog, the high-score table and "play
// again" with the same players, so that each iteration is one whole game.

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "rules/PlayerScores.h"

namespace fivaro::bench {
namespace {

void BM_WholeGameEightPlayers(benchmark::State& state) {
    state.SetLabel("whole game, 8 players, 312 entries");
    const QStringList players{"Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"};
    const int entries = static_cast<int>(players.size()) * CategoryCount * ColumnCount;
    Guarded(state, [&] {
        GameSession session(players);
        session.SetOption("QuickRoll1", true);
        PaintCounter paints;
        int games = 0;
        for (auto _ : state) {
            for (int entry = 0; entry < entries; ++entry)
                session.PlayTurn();
            QCoreApplication::processEvents();
            ++games;
            if (session.Boxes().Count(testing::PlayAgainText) != games)
                throw std::runtime_error("the game did not end after " + std::to_string(entries) +
                                         " entries");
        }
        state.counters["entries/s"] =
            benchmark::Counter(entries, benchmark::Counter::kIsIterationInvariantRate);
        ReportPaints(state, paints, entries);
        CheckSession(state, session);
    });
}
BENCHMARK(BM_WholeGameEightPlayers)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace fivaro::bench

#pragma once

#include <benchmark/benchmark.h>

#include <exception>
#include <string>

#include "bench/BenchWindow.h"

// What every benchmark of the window shares: guarding against a script that
// went astray, and keeping untimed work out of the figures and the paint counts.
namespace fivaro::bench {

// Runs a benchmark body; a failure becomes the benchmark's error, which the
// program's exit code reports, instead of ending the whole run.
template <typename Body> void Guarded(benchmark::State& state, Body body) {
    try {
        body();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

class Untimed {
public:
    Untimed(benchmark::State& state, PaintCounter* paints = nullptr)
        : state_(state), paints_(paints) {
        state_.PauseTiming();
        if (paints_)
            paints_->active = false;
    }
    ~Untimed() {
        if (paints_)
            paints_->active = true;
        state_.ResumeTiming();
    }
    Untimed(const Untimed&) = delete;
    Untimed& operator=(const Untimed&) = delete;

private:
    benchmark::State& state_;
    PaintCounter* paints_;
};

// The paint events per iteration, next to the time they took.
inline void ReportPaints(benchmark::State& state, const PaintCounter& paints, double per = 1) {
    using benchmark::Counter;
    state.counters["paints"] =
        Counter(static_cast<double>(paints.total) / per, Counter::kAvgIterations);
    state.counters["grids"] =
        Counter(static_cast<double>(paints.grids) / per, Counter::kAvgIterations);
    state.counters["logos"] =
        Counter(static_cast<double>(paints.logos) / per, Counter::kAvgIterations);
    state.counters["dice"] =
        Counter(static_cast<double>(paints.dice) / per, Counter::kAvgIterations);
}

inline void CheckSession(benchmark::State& state, const GameSession& session) {
    const QString problem = session.Problem();
    if (!problem.isEmpty())
        state.SkipWithError(("unexpected: " + problem.toStdString()).c_str());
}

} // namespace fivaro::bench

// The benchmark program's entry: one QApplication for every benchmark, offscreen
// unless the caller chose a platform, in the game's style.
//
//   fivaro-bench [Google Benchmark flags] [--table [--no-header]]
//
// With --table the results come as rows of the benchmark table: per benchmark
// the median of the repetitions' mean time per iteration, their min – max, and
// the paint events per iteration. Exits non-zero when any benchmark failed.

#include <QApplication>
#include <QStyleFactory>

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench/Table.h"

namespace fivaro::bench {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

// The kSecond case breaks out to the last return, so the switch names each unit without a default
// and every path still yields a string.
std::string UnitName(benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
        return "ns";
    case benchmark::kMicrosecond:
        return "µs";
    case benchmark::kMillisecond:
        return "ms";
    case benchmark::kSecond:
        break;
    }
    return "s";
}

// A label set by the benchmark replaces its generated name in the row.
std::string Describe(const Run& run) {
    return run.report_label.empty() ? run.benchmark_name() : run.report_label;
}

// Passes everything on to another reporter and remembers whether a benchmark failed.
class CheckingReporter : public benchmark::BenchmarkReporter {
public:
    // Held by reference, so the inner reporter must outlive this one.
    explicit CheckingReporter(benchmark::BenchmarkReporter& inner) : inner_(inner) {}

    bool Failed() const { return failed_; }

    // A false result would make Google Benchmark run nothing, so the inner reporter's answer is
    // passed back as it is.
    bool ReportContext(const Context& context) override { return inner_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        // Once set, the flag stays set, whatever later benchmarks report.
        for (const Run& run : runs)
            failed_ = failed_ || run.error_occurred;
        inner_.ReportRuns(runs);
    }
    void Finalize() override { inner_.Finalize(); }

private:
    benchmark::BenchmarkReporter& inner_;
    bool failed_ = false;
};

// Turns each batch of repetitions into at most one row.
class TableReporter : public benchmark::BenchmarkReporter {
public:
    explicit TableReporter(bool header) : header_(header) {}

    bool ReportContext(const Context&) override {
        if (header_)
            std::cout << Heading() << "\n";
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<double> times;
        std::map<std::string, std::vector<double>> counters;
        const Run* first = nullptr;
        for (const Run& run : runs) {
            // One failed repetition replaces the whole row: no median is formed from the others.
            if (run.error_occurred) {
                std::cout << PadRight(Describe(run), MeasureWidth)
                          << "FAILED: " << run.error_message << std::endl;
                return;
            }
            // Google Benchmark also reports its own aggregates (mean, median, stddev) as runs.
            // Counting them as repetitions would distort the spread.
            if (run.run_type != Run::RT_Iteration)
                continue;
            first = first ? first : &run;
            // Already per iteration and in the run's own time unit, which is why
            // UnitName(first->time_unit) fits the figure below.
            times.push_back(run.GetAdjustedRealTime());
            // Counters marked kAvgIterations arrive already divided: 300 paints in 100 iterations
            // come as 3.
            for (const auto& [name, counter] : run.counters)
                counters[name].push_back(counter.value);
        }
        // Nothing but aggregates in this batch, so there is no row to print.
        if (!first)
            return;
        if (!sectionPrinted_) {
            std::cout << Section("Actions and costs, Google Benchmark, wall time per iteration "
                                 "(median of repetitions)")
                      << "\n";
            sectionPrinted_ = true;
        }

        const Spread time = Summarize(times);
        std::string note =
            std::to_string(time.count) + " × " + std::to_string(first->iterations) + " it";
        const std::string unit = UnitName(first->time_unit);
        // Asked with count(), since operator[] would insert an empty list. ReportPaints sets all
        // four paint counters together, so finding "paints" vouches for the other three.
        if (counters.count("paints")) {
            const bool perEntry = counters.count("entries/s") > 0;
            note += "; paints/" + std::string(perEntry ? "entry " : "it ") +
                    Number(Summarize(counters["paints"]).median) + " (grids " +
                    Number(Summarize(counters["grids"]).median) + ", logo " +
                    Number(Summarize(counters["logos"]).median) + ", dice " +
                    Number(Summarize(counters["dice"]).median) + ")";
        }
        // Here the rate becomes the row's figure and the median time moves into the note as the
        // cost of one game.
        if (counters.count("entries/s")) {
            std::cout << Row(Describe(*first), Summarize(counters["entries/s"]), "entries/s",
                             "1 game " + Number(time.median) + " " + unit + "; " + note)
                      << std::endl;
            return;
        }
        std::cout << Row(Describe(*first), time, unit, note) << std::endl;
    }

private:
    bool header_;
    bool sectionPrinted_ = false;
};

// Takes this program's own flag out of the arguments, so that Google Benchmark
// sees only its own.
bool TakeFlag(int& argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) {
            // Closes the gap: {prog, --table, --x} becomes {prog, --x} and argc drops from 3 to 2.
            // Only the first occurrence goes; a repeated flag stays and is rejected as
            // unrecognized.
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            return true;
        }
    return false;
}

} // namespace
} // namespace fivaro::bench

int main(int argc, char** argv) {
    // Must precede QApplication, whose constructor picks the platform plugin. An empty variable
    // counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both flags must go before ReportUnrecognizedArguments, which would otherwise end the program
    // with 2. Without --table, --no-header is accepted but changes nothing.
    const bool table = fivaro::bench::TakeFlag(argc, argv, "--table");
    const bool header = !fivaro::bench::TakeFlag(argc, argv, "--no-header");

    // Removes the options Qt knows from argc and argv, as Initialize then does with Google
    // Benchmark's; whatever is left is unrecognized.
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    fivaro::bench::TableReporter tableReporter(header);
    // Created after Initialize, because the default reporter depends on the parsed
    // --benchmark_format.
    fivaro::bench::CheckingReporter reporter(table ? tableReporter
                                                   : *benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // SkipWithError, which Guarded and CheckSession call, ends up here as exit code 1, distinct
    // from 2 for bad arguments.
    return reporter.Failed() ? 1 : 0;
}

// Start-up of the game against a bare Qt window: wall time from fork to exit
// and peak resident memory, each program run alternately so that a slow moment
// of the machine hits both alike. Each program exits by itself right after its
// first paint (bench/ExitWhenPainted.h).
//
//   startup-bench [--runs N] [--platform NAME] [--game PATH] [--bare PATH] [--no-header]
//
// Prints rows of the benchmark table; exits non-zero when a run fails.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Arguments.h"
#include "bench/ChildProcess.h"
#include "bench/SampleSettings.h"
#include "bench/Table.h"

namespace fivaro::bench {
namespace {

struct Options {
    int runs = 7;
    std::string platform = "offscreen";
    std::string game = FIVARO_STARTUP_PROBE;
    std::string bare = FIVARO_BARE_WINDOW;
    bool header = true;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (Arguments arguments(argc, argv); arguments.Next();) {
        const std::string& flag = arguments.Flag();
        if (flag == "--runs")
            options.runs = std::stoi(arguments.Value());
        else if (flag == "--platform")
            options.platform = arguments.Value();
        else if (flag == "--game")
            options.game = arguments.Value();
        else if (flag == "--bare")
            options.bare = arguments.Value();
        else if (flag == "--no-header")
            options.header = false;
        else
            arguments.Unknown();
    }
    if (options.runs < 1)
        throw std::runtime_error("--runs must be at least 1");
    return options;
}

std::string PerPair(const std::vector<double>& ratios) {
    std::string text = "per pair:";
    for (double ratio : ratios) {
        text += ' ';
        text += Number(ratio);
    }
    return text;
}

int Run(const Options& options) {
    ScratchFolder scratch("fivaro-startup");
    const fs::path configHome = scratch.Path() / "config";
    fs::create_directories(configHome / "triple-fivaro");
    std::ofstream(configHome / "triple-fivaro" / "FV.INI") << SampleSettings();
    const fs::path log = scratch.Path() / "stderr.log";
    // The platform, the exit hook and a settings folder of its own.
    ChildEnvironment environment({{"QT_QPA_PLATFORM", options.platform},
                                  {"FIVARO_EXIT_WHEN_SHOWN", "1"},
                                  {"XDG_CONFIG_HOME", configHome.string()}});
    const auto runOnce = [&](const std::string& program) {
        return RunOnce({program}, environment, "/dev/null", log);
    };

    // One run of each that is not counted: the first start reads the libraries
    // and fonts from disk and fills the font cache, which a player pays once.
    runOnce(options.game);
    runOnce(options.bare);

    std::vector<double> gameTimes, bareTimes, timeRatios, gameMemory, bareMemory, memoryRatios;
    for (int run = 0; run < options.runs; ++run) {
        const Sample game = runOnce(options.game);
        const Sample bare = runOnce(options.bare);
        gameTimes.push_back(game.milliseconds);
        bareTimes.push_back(bare.milliseconds);
        timeRatios.push_back(game.milliseconds / bare.milliseconds);
        gameMemory.push_back(game.peakMiB);
        bareMemory.push_back(bare.peakMiB);
        memoryRatios.push_back(game.peakMiB / bare.peakMiB);
    }

    const std::string runs = std::to_string(options.runs) + " runs";
    if (options.header)
        std::cout << Heading() << "\n";
    std::cout
        << Section("Start-up, fork to exit after the first paint (" + runs +
                   " each, game and bare alternating, QT_QPA_PLATFORM=" + options.platform + ")")
        << "\n"
        << Row("game: main window and New Game dialog painted", Summarize(gameTimes), "ms", runs)
        << "\n"
        << Row("bare Qt window with menu bar painted", Summarize(bareTimes), "ms", runs) << "\n"
        << Row("  ratio game / bare", Summarize(timeRatios), "×", PerPair(timeRatios)) << "\n"
        << Row("game: peak resident memory", Summarize(gameMemory), "MiB", runs) << "\n"
        << Row("bare Qt window: peak resident memory", Summarize(bareMemory), "MiB", runs) << "\n"
        << Row("  ratio game / bare", Summarize(memoryRatios), "×", PerPair(memoryRatios)) << "\n";
    return 0;
}

} // namespace
} // namespace fivaro::bench

int main(int argc, char** argv) {
    try {
        return fivaro::bench::Run(fivaro::bench::ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "startup-bench: " << error.what() << "\n";
        return 1;
    }
}

// Start-up of the game against a bare Qt window: wall time from fork to exit
// and peak resident memory, each program run alternately so that a slow moment
// of the machine hits both alike. Each program exits by itself right after its
// first paint (bench/ExitWhenPainted.h).
//
//   startup-bench [--runs N] [--platform NAME] [--game PATH] [--bare PATH] [--no-header]
//
// Prints rows of the benchmark table; exits non-zero when a run fails.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/SampleSettings.h"
#include "bench/Table.h"

extern char** environ;

namespace fivaro::bench {
namespace {

namespace fs = std::filesystem;

struct Options {
    int runs = 7;
    std::string platform = "offscreen";
    std::string game = FIVARO_STARTUP_PROBE;
    std::string bare = FIVARO_BARE_WINDOW;
    bool header = true;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::runtime_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--runs")
            options.runs = std::stoi(value());
        else if (arg == "--platform")
            options.platform = value();
        else if (arg == "--game")
            options.game = value();
        else if (arg == "--bare")
            options.bare = value();
        else if (arg == "--no-header")
            options.header = false;
        else
            throw std::runtime_error("unknown argument " + arg);
    }
    if (options.runs < 1)
        throw std::runtime_error("--runs must be at least 1");
    return options;
}

// The environment of every run: ours, with the platform, the exit hook and a
// settings folder of its own. Built once, before any fork.
class ChildEnvironment {
public:
    ChildEnvironment(const Options& options, const fs::path& configHome) {
        const std::vector<std::string> overridden{"QT_QPA_PLATFORM", "FIVARO_EXIT_WHEN_SHOWN",
                                                  "XDG_CONFIG_HOME"};
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            const std::string key = text.substr(0, text.find('='));
            if (std::find(overridden.begin(), overridden.end(), key) == overridden.end())
                entries_.push_back(text);
        }
        entries_.push_back("QT_QPA_PLATFORM=" + options.platform);
        entries_.push_back("FIVARO_EXIT_WHEN_SHOWN=1");
        entries_.push_back("XDG_CONFIG_HOME=" + configHome.string());
        for (std::string& entry : entries_)
            pointers_.push_back(entry.data());
        pointers_.push_back(nullptr);
    }

    char* const* Pointers() { return pointers_.data(); }

private:
    std::vector<std::string> entries_;
    std::vector<char*> pointers_;
};

struct Sample {
    double milliseconds = 0;
    double peakMiB = 0;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// One run from fork to exit; what the program wrote to stderr goes to the log,
// shown only when the run fails, so that warnings do not break the table.
Sample RunOnce(const std::string& program, ChildEnvironment& environment, const fs::path& log) {
    std::string programCopy = program;
    char* const argv[] = {programCopy.data(), nullptr};
    const std::string logPath = log.string();

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int quiet = open("/dev/null", O_WRONLY);
        const int errors = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (quiet >= 0)
            dup2(quiet, STDOUT_FILENO);
        if (errors >= 0)
            dup2(errors, STDERR_FILENO);
        execve(argv[0], argv, environment.Pointers());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        throw std::runtime_error(std::string("wait4: ") + std::strerror(errno));
    const auto end = std::chrono::steady_clock::now();

    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ostringstream message;
        message << program << " failed (";
        if (WIFEXITED(status))
            message << "exit code " << WEXITSTATUS(status);
        else
            message << "signal " << WTERMSIG(status);
        message << "):\n" << ReadFile(log);
        throw std::runtime_error(message.str());
    }
    // ru_maxrss is in KiB on Linux.
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

std::string PerPair(const std::vector<double>& ratios) {
    std::string text = "per pair:";
    for (double ratio : ratios) {
        text += ' ';
        text += Number(ratio);
    }
    return text;
}

// A settings folder that the runs share and that goes away with the driver.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "fivaro-startup-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

int Run(const Options& options) {
    ScratchFolder scratch;
    const fs::path configHome = scratch.Path() / "config";
    fs::create_directories(configHome / "triple-fivaro");
    std::ofstream(configHome / "triple-fivaro" / "FV.INI") << SampleSettings();
    const fs::path log = scratch.Path() / "stderr.log";
    ChildEnvironment environment(options, configHome);

    // One run of each that is not counted: the first start reads the libraries
    // and fonts from disk and fills the font cache, which a player pays once.
    RunOnce(options.game, environment, log);
    RunOnce(options.bare, environment, log);

    std::vector<double> gameTimes, bareTimes, timeRatios, gameMemory, bareMemory, memoryRatios;
    for (int run = 0; run < options.runs; ++run) {
        const Sample game = RunOnce(options.game, environment, log);
        const Sample bare = RunOnce(options.bare, environment, log);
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

// The settings file at sizes a player may reach by hand or by accident: 1, 10
// and 100 MB of blank lines or of short lines, around the game's options and a
// full high-score table. Every operation the game makes on the file runs in a
// process of its own, so that its peak resident memory can be had from
// wait4(); each run starts from the same file, copied in place untimed.
//
//   start-up      the game itself (startup-probe) from fork to the first paint
//                 of the main window and the New Game dialog, which reads the options
//   options       the start-up's read of the three options, alone
//   High Scores   the High Scores dialog made and filled from the file
//   game end      eight final totals merged into the table, the file rewritten
//
// The times of the last three are taken inside the process, around the
// operation; the peak is that of the whole process, a QApplication included,
// as the game has one. After every game end the file must still hold every
// line it held, with the merged table.
//
//   settings-bench [--sizes 1,10,100] [--runs N] [--no-header]
//   settings-bench --child options|highscores|gameend <file>   (one run, for the above)
//
// Prints rows of the benchmark table; exits non-zero when a run fails.

#include <QApplication>
#include <QDate>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Arguments.h"
#include "bench/ChildProcess.h"
#include "bench/SampleSettings.h"
#include "bench/Table.h"
#include "storage/HighScoreTable.h"
#include "storage/SettingsFile.h"
#include "storage/Top10.h"
#include "tests/support/ScriptedMessageBoxes.h"

namespace fivaro::bench {
namespace {

struct Options {
    std::vector<double> megabytes{1, 10, 100};
    int runs = 3;
    bool header = true;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (Arguments arguments(argc, argv); arguments.Next();) {
        const std::string& flag = arguments.Flag();
        if (flag == "--sizes") {
            options.megabytes.clear();
            std::stringstream list(arguments.Value());
            for (std::string size; std::getline(list, size, ',');)
                options.megabytes.push_back(std::stod(size));
        } else if (flag == "--runs") {
            options.runs = std::stoi(arguments.Value());
        } else if (flag == "--no-header") {
            options.header = false;
        } else {
            arguments.Unknown();
        }
    }
    if (options.runs < 1 || options.megabytes.empty())
        throw std::runtime_error("--runs must be at least 1 and --sizes name one size");
    return options;
}

// ---- The child: one operation on the file, timed around the operation.

const std::vector<PlayerFinal> EightFinals{{"Ann", 1480}, {"Bob", 1320}, {"Cy", 1275},
                                           {"Di", 990},   {"Ed", 860},   {"Flo", 745},
                                           {"Gus", 610},  {"Hal", 402}};

int RunChild(int argc, char** argv) {
    QApplication application(argc, argv);
    const std::string operation = argv[2];
    SettingsFile settings(QString::fromLocal8Bit(argv[3]));
    const auto start = std::chrono::steady_clock::now();
    if (operation == "options") {
        const SectionValues options =
            settings.ReadOptions({"Suggestions", "KeepSelected", "QuickRoll"});
        if (options.ReadInt("QuickRoll", -1) != 0)
            throw std::runtime_error("the options did not read as stored");
    } else if (operation == "highscores") {
        // The dialog only fills its labels; a box would be a fault.
        testing::ScriptedMessageBoxes boxes;
        boxes.report = [](const QString& problem) {
            throw std::runtime_error(problem.toStdString());
        };
        const TfrmTop10 dialog(settings, boxes);
    } else if (operation == "gameend") {
        if (const auto error = UpdateHighScores(settings, EightFinals, QDate(2025, 3, 14)))
            throw std::runtime_error(error->toStdString());
    } else {
        throw std::runtime_error("unknown operation " + operation);
    }
    const auto end = std::chrono::steady_clock::now();
    std::cout << std::chrono::duration<double, std::milli>(end - start).count() << "\n";
    return 0;
}

// ---- The driver.

// Filler around the game's sections: a header before it, if any, its line, and
// whether it stands after the table, inside its section, or before the options.
struct Kind {
    const char* name;
    std::string before;
    std::string line;
    bool inTop10;
};

const Kind Kinds[] = {
    {"blank lines before the sections", "", "\n", false},
    // As the 2.5 million lines of 10 MB someone's file held.
    {"short lines in a section before the game's", "[Notes]\n", "k=v\n", false},
    {"short lines inside [Top10], after the table", "", "k=v\n", true},
};

// The file every run of one size and kind starts from, made once on disk and
// never held in memory: a driver holding 100 MB would hand them to every child
// it forks, and wait4() would count them in the child's peak.
struct Made {
    fs::path path;
    std::uintmax_t size = 0;
    std::uintmax_t fillerSize = 0; // the header before the filler included
    std::uintmax_t lines = 0;
    bool fillerFirst = true;
};

Made MakeFile(const fs::path& path, const Kind& kind, double megabytes) {
    const std::string game = SampleSettings();
    const auto count = static_cast<std::uintmax_t>(megabytes * 1e6) / kind.line.size();
    constexpr std::uintmax_t PieceLines = 1 << 16;
    std::string piece;
    for (std::uintmax_t i = 0; i < PieceLines; ++i)
        piece += kind.line;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (kind.inTop10)
        file << game;
    file << kind.before;
    for (std::uintmax_t left = count; left > 0;) {
        const std::uintmax_t lines = std::min(left, PieceLines);
        file.write(piece.data(), static_cast<std::streamsize>(lines * kind.line.size()));
        left -= lines;
    }
    if (!kind.inTop10)
        file << game;
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    const auto lineEnds = [](const std::string& text) {
        return static_cast<std::uintmax_t>(std::ranges::count(text, '\n'));
    };
    return {path, fs::file_size(path), kind.before.size() + count * kind.line.size(),
            lineEnds(game) + lineEnds(kind.before) + count * lineEnds(kind.line), !kind.inTop10};
}

// Calls take(bytes) for the file's bytes [from, to), a megabyte at a time.
template <typename Take>
void ReadRange(const fs::path& path, std::uintmax_t from, std::uintmax_t to, Take take) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(from));
    std::string chunk(1 << 20, '\0');
    for (std::uintmax_t at = from; at < to;) {
        file.read(chunk.data(),
                  static_cast<std::streamsize>(std::min<std::uintmax_t>(chunk.size(), to - at)));
        const auto got = static_cast<std::size_t>(file.gcount());
        if (got == 0)
            break;
        take(std::string_view(chunk.data(), got));
        at += got;
    }
}

// Every line kept, the filler byte for byte where it stood, and the best final
// of the game on top of the table.
void CheckGameEnd(const fs::path& path, const Made& made) {
    const std::uintmax_t size = fs::file_size(path);
    std::uintmax_t lines = 0;
    ReadRange(path, 0, size, [&](std::string_view bytes) {
        lines += static_cast<std::uintmax_t>(std::ranges::count(bytes, '\n'));
    });

    std::ifstream original(made.path, std::ios::binary);
    original.seekg(static_cast<std::streamoff>(made.fillerFirst ? 0 : made.size - made.fillerSize));
    const std::uintmax_t fillerFrom = made.fillerFirst ? 0 : size - made.fillerSize;
    std::string expected;
    bool fillerKept = made.fillerSize <= size;
    if (fillerKept)
        ReadRange(path, fillerFrom, fillerFrom + made.fillerSize, [&](std::string_view bytes) {
            expected.resize(bytes.size());
            original.read(expected.data(), static_cast<std::streamsize>(bytes.size()));
            fillerKept = fillerKept && bytes == expected;
        });
    if (lines != made.lines || !fillerKept)
        throw std::runtime_error("the game end lost lines of " + path.string());

    std::string table;
    ReadRange(path, made.fillerFirst ? made.fillerSize : 0,
              made.fillerFirst ? size : size - made.fillerSize,
              [&](std::string_view bytes) { table += bytes; });
    if (table.find("\nName1=Ann\n") == std::string::npos)
        throw std::runtime_error("the game end did not merge the table in " + path.string());
}

struct Measured {
    std::vector<double> milliseconds;
    std::vector<double> peakMiB;
};

std::string Peak(const Measured& measured) {
    const Spread peak = Summarize(measured.peakMiB);
    return "peak " + Number(peak.median) + " MiB (" + Number(peak.min) + " – " + Number(peak.max) +
           ")";
}

int Run(const Options& options, const std::string& self) {
    ScratchFolder scratch("fivaro-settings-bench");
    const fs::path configHome = scratch.Path() / "config";
    const fs::path folder = configHome / "triple-fivaro";
    fs::create_directories(folder);
    const fs::path path = folder / "FV.INI";
    const fs::path pristine = scratch.Path() / "pristine.ini";
    const fs::path output = scratch.Path() / "stdout.txt";
    const fs::path log = scratch.Path() / "stderr.log";
    ChildEnvironment environment({{"QT_QPA_PLATFORM", "offscreen"},
                                  {"FIVARO_EXIT_WHEN_SHOWN", "1"},
                                  {"XDG_CONFIG_HOME", configHome.string()}});

    struct Operation {
        const char* label;
        const char* child; // nullptr: the game's start-up
    };
    const Operation operations[] = {
        {"start-up of the game, fork to first paint", nullptr},
        {"options read at start-up", "options"},
        {"High Scores dialog filled", "highscores"},
        {"game end: 8 finals merged, file rewritten", "gameend"},
    };
    const auto measure = [&](const Made& made) {
        std::vector<Measured> results(std::size(operations));
        for (int run = 0; run < options.runs; ++run)
            for (std::size_t i = 0; i < std::size(operations); ++i) {
                const Operation& operation = operations[i];
                fs::copy_file(made.path, path, fs::copy_options::overwrite_existing);
                if (!operation.child) {
                    const Sample sample = RunOnce({FIVARO_STARTUP_PROBE}, environment, output, log);
                    results[i].milliseconds.push_back(sample.milliseconds);
                    results[i].peakMiB.push_back(sample.peakMiB);
                    continue;
                }
                const Sample sample = RunOnce({self, "--child", operation.child, path.string()},
                                              environment, output, log);
                results[i].milliseconds.push_back(std::stod(ReadFile(output)));
                results[i].peakMiB.push_back(sample.peakMiB);
                if (std::string_view(operation.child) == "gameend")
                    CheckGameEnd(path, made);
            }
        for (std::size_t i = 0; i < std::size(operations); ++i)
            std::cout << Row(std::string("  ") + operations[i].label,
                             Summarize(results[i].milliseconds), "ms", Peak(results[i]))
                      << "\n";
    };

    const std::string runs = std::to_string(options.runs) + " runs each";
    if (options.header)
        std::cout << Heading() << "\n";
    // What a player's file holds after a few evenings, to set the others against.
    const Made sample = MakeFile(pristine, {"", "", "\n", false}, 0);
    std::cout << Section("Settings file as a player has it, " + std::to_string(sample.size) +
                         " bytes (" + runs + ")")
              << "\n";
    measure(sample);
    for (double megabytes : options.megabytes)
        for (const Kind& kind : Kinds) {
            const Made made = MakeFile(pristine, kind, megabytes);
            std::cout << Section("Settings file of " + Number(megabytes) + " MB, " + kind.name +
                                 " (" + runs + ")")
                      << "\n";
            measure(made);
        }
    return 0;
}

} // namespace
} // namespace fivaro::bench

int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::string(argv[1]) == "--child")
            return fivaro::bench::RunChild(argc, argv);
        const std::string self = fivaro::bench::fs::read_symlink("/proc/self/exe").string();
        return fivaro::bench::Run(fivaro::bench::ParseOptions(argc, argv), self);
    } catch (const std::exception& error) {
        std::cerr << "settings-bench: " << error.what() << "\n";
        return 1;
    }
}

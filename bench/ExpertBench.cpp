// The three strengths of the computer players (expert/ComputerPlayers.h), and
// "Columns", the expert without its learned correction (its columns valued
// apart, as the expert played before it learned), over the same seeded games:
//   - one-player games: the grand total's mean, spread and percentiles, the
//     upper bonuses and bonus Fivaros per game, and the processor time of each
//     decision;
//   - the expert's expected final score against what its games reach, at every
//     stage of the game, and how often a game ends within the range shown;
//   - two-player games between each pair of them: each seed is played
//     twice, once with each player first, both drawing their faces from the
//     one generator of the game as players at one table do.
// Game g rolls from FaceGenerator(first seed + g), so the figures repeat
// exactly and the players meet the same first throws.
//
//   expert-bench [--games N] [--matches M] [--threads T] [--first-seed S]
//   expert-bench --spreads [--games N] [--threads T] [--first-seed S]
//
// --spreads plays N expert games and prints, instead of the tables, the
// spreads of the final score (expert/MeasuredSpreads.inc) that they measure.
// Nothing is asserted; it fails only when a player breaks a rule.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Arguments.h"
#include "ExpertGames.h"
#include "expert/ComputerPlayers.h"
#include "expert/SharedColumnValues.h"
#include "rules/CategoryScoring.h"
#include "rules/FaceGenerator.h"
#include "rules/RollRules.h"
#include "rules/Totals.h"

namespace fivaro::bench {
namespace {

// Who plays: the three strengths of computer player, and the expert as it
// was before it learned what the columns valued apart miss, to measure that by.
struct Contender {
    const char* name;
    std::function<ExpertStep(const TPlayerScores&, const DiceFaces&, int)> step;
    bool isExpert = false;
};

ExpertStep ColumnsAloneStep(const TPlayerScores& card, const DiceFaces& dice, int rollsMade) {
    static const ColumnsValuation columns;
    static const ExpertEngine engine(columns);
    return engine.BestStep(card, dice, rollsMade).best;
}

template <Strength strength>
ExpertStep StrengthStep(const TPlayerScores& card, const DiceFaces& dice, int rollsMade) {
    return ComputerStep(strength, card, dice, rollsMade);
}

const std::array<Contender, 4>& Contenders() {
    static const std::array<Contender, 4> contenders{{
        {"Easy", StrengthStep<Strength::Easy>},
        {"Medium", StrengthStep<Strength::Medium>},
        {"Expert", StrengthStep<Strength::Expert>, true},
        {"Columns", ColumnsAloneStep},
    }};
    return contenders;
}

const Contender& TheExpert() {
    return Contenders()[2];
}

// The processor time of the calling thread, so that a decision is timed as
// one core spends it, however busy the others are.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What the expert showed at one decision.
struct Shown {
    double expected = 0;
    double low = 0;
    double high = 0;
};

// One stage of a game for the calibration: cells filled, rolls made.
using ShownByStage = std::array<std::array<Shown, RollsPerTurn>, CellsPerCard>;
using SeenByStage = std::array<std::array<bool, RollsPerTurn>, CellsPerCard>;

// A contender at play; the expert also tells what it showed at each stage,
// and any of them the time of its decisions, when asked for.
struct Player {
    const Contender& who;
    std::vector<float>* microseconds = nullptr;
    ShownByStage* shown = nullptr;
    SeenByStage* seen = nullptr;

    ExpertStep Decide(const TPlayerScores& card, const DiceFaces& dice, int rollsMade) const {
        const double start = microseconds ? ThreadSeconds() : 0;
        ExpertStep step;
        if (shown) {
            const ExpertAdvice advice = BestStep(card, dice, rollsMade);
            step = advice.best;
            int filled = 0;
            for (Category category : AllCategories)
                for (Column column : AllColumns)
                    filled += card.IsEmpty(category, column) ? 0 : 1;
            const auto f = static_cast<std::size_t>(filled);
            const auto r = static_cast<std::size_t>(rollsMade - 1);
            (*shown)[f][r] = {step.expectedFinal, advice.likelyLow, advice.likelyHigh};
            (*seen)[f][r] = true;
        } else {
            step = who.step(card, dice, rollsMade);
        }
        if (microseconds)
            microseconds->push_back(static_cast<float>((ThreadSeconds() - start) * 1e6));
        return step;
    }
};

struct GameOutcome {
    int grandTotal = 0;
    int upperBonuses = 0;
    int bonusFivaros = 0;
};

GameOutcome Outcome(TPlayerScores& card) {
    const CardTotals totals = ComputeTotals(card);
    GameOutcome outcome;
    outcome.grandTotal = totals.GrandTotal;
    for (Column column : AllColumns) {
        const auto k = static_cast<std::size_t>(column) - 1;
        outcome.upperBonuses += totals.Bonus[k] > 0 ? 1 : 0;
        outcome.bonusFivaros +=
            totals.BonusFV[k] / (BonusFivaroPerWeight * static_cast<int>(column));
    }
    return outcome;
}

struct Settings {
    int games = 100000;
    int matches = 0;
    int threads = 2;
    std::uint32_t firstSeed = 1;
    bool spreads = false;
};

// The one-player games of one contender.
struct ContenderRun {
    const Contender* who = nullptr;
    std::vector<GameOutcome> games;
    std::vector<float> microseconds;
    double seconds = 0;
    // The expert's only: what it showed at each stage of each game.
    std::vector<ShownByStage> shown;
    std::vector<SeenByStage> seen;
};

ContenderRun PlayAlone(const Contender& who, const Settings& settings) {
    const bool withShown = who.isExpert;
    ContenderRun run;
    run.who = &who;
    const auto games = static_cast<std::size_t>(settings.games);
    run.games.resize(games);
    if (withShown) {
        run.shown.resize(games);
        run.seen.resize(games);
    }
    std::vector<std::vector<float>> times(static_cast<std::size_t>(settings.threads));
    const auto start = std::chrono::steady_clock::now();
    ForEachIndex(settings.games, settings.threads, [&](int g, int w) {
        const auto game = static_cast<std::size_t>(g);
        Player player{who, &times[static_cast<std::size_t>(w)]};
        if (withShown) {
            player.shown = &run.shown[game];
            player.seen = &run.seen[game];
        }
        FaceGenerator faces(settings.firstSeed + static_cast<std::uint32_t>(g));
        TPlayerScores card = NewPlayerCard("");
        for (int turn = 0; turn < CellsPerCard; ++turn)
            PlayTurn([&](auto&&... state) { return player.Decide(state...); }, card, faces);
        run.games[game] = Outcome(card);
    });
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (std::vector<float>& part : times)
        run.microseconds.insert(run.microseconds.end(), part.begin(), part.end());
    return run;
}

// The nearest-rank percentile of sorted values.
template <typename T> T Percentile(const std::vector<T>& sorted, double percent) {
    const auto n = sorted.size();
    auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(n)));
    return sorted[std::clamp<std::size_t>(rank, 1, n) - 1];
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values)
        sum += value;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

void PrintScores(const std::vector<ContenderRun>& runs) {
    std::printf("| player   |    mean |    sd |   p5 |  p25 |  p50 |  p75 |  p95 | "
                "upper bonuses | bonus Fivaros | seconds |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (std::size_t s = 0; s < runs.size(); ++s) {
        std::vector<int> totals;
        std::vector<double> exact;
        double upper = 0, fivaros = 0;
        for (const GameOutcome& game : runs[s].games) {
            totals.push_back(game.grandTotal);
            exact.push_back(game.grandTotal);
            upper += game.upperBonuses;
            fivaros += game.bonusFivaros;
        }
        const auto n = static_cast<double>(totals.size());
        const double mean = Mean(exact);
        double squares = 0;
        for (double total : exact)
            squares += (total - mean) * (total - mean);
        const double sd = totals.size() > 1 ? std::sqrt(squares / (n - 1)) : 0;
        std::sort(totals.begin(), totals.end());
        std::printf("| %-8s | %7.1f | %5.1f | %4d | %4d | %4d | %4d | %4d | %13.2f | %13.2f | "
                    "%7.1f |\n",
                    runs[s].who->name, mean, sd, Percentile(totals, 5), Percentile(totals, 25),
                    Percentile(totals, 50), Percentile(totals, 75), Percentile(totals, 95),
                    upper / n, fivaros / n, runs[s].seconds);
    }
}

void PrintTimes(const std::vector<ContenderRun>& runs) {
    std::printf("\n| player   | decisions | median µs | p99 µs | worst µs |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    for (std::size_t s = 0; s < runs.size(); ++s) {
        std::vector<float> times = runs[s].microseconds;
        std::sort(times.begin(), times.end());
        std::printf("| %-8s | %9zu | %9.1f | %6.1f | %8.1f |\n", runs[s].who->name, times.size(),
                    Percentile(times, 50), Percentile(times, 99), times.back());
    }
}

// For every stage, final totals reached minus what was shown there.
struct StageResiduals {
    std::array<std::array<std::vector<double>, RollsPerTurn>, CellsPerCard> residual;
    std::array<std::array<std::vector<double>, RollsPerTurn>, CellsPerCard> shown;
    std::array<std::array<int, RollsPerTurn>, CellsPerCard> within{};
};

StageResiduals Residuals(const ContenderRun& run) {
    StageResiduals stages;
    for (std::size_t g = 0; g < run.games.size(); ++g) {
        const double reached = run.games[g].grandTotal;
        for (std::size_t f = 0; f < CellsPerCard; ++f)
            for (std::size_t r = 0; r < RollsPerTurn; ++r) {
                if (!run.seen[g][f][r])
                    continue;
                const Shown& shown = run.shown[g][f][r];
                stages.residual[f][r].push_back(reached - shown.expected);
                stages.shown[f][r].push_back(shown.expected);
                stages.within[f][r] += reached >= shown.low && reached <= shown.high ? 1 : 0;
            }
    }
    return stages;
}

void PrintCalibration(const ContenderRun& expert) {
    const StageResiduals stages = Residuals(expert);
    std::printf("\nExpert, at the first roll of each turn: the expected final score shown, the "
                "mean reached, and the share of games ending within the range shown\n\n");
    std::printf("| turn | mean shown | mean reached | shown − reached | range shown (mean) | "
                "within it |\n");
    std::printf("|---:|---:|---:|---:|---|---:|\n");
    double worst = 0;
    for (std::size_t f = 0; f < CellsPerCard; ++f) {
        for (std::size_t r = 0; r < RollsPerTurn; ++r) {
            const std::vector<double>& residual = stages.residual[f][r];
            if (!residual.empty())
                worst = std::max(worst, std::fabs(Mean(residual)));
        }
        const std::vector<double>& residual = stages.residual[f][0];
        const double shown = Mean(stages.shown[f][0]);
        double low = 0, high = 0;
        for (std::size_t g = 0; g < expert.games.size(); ++g) {
            low += expert.shown[g][f][0].low;
            high += expert.shown[g][f][0].high;
        }
        const auto n = static_cast<double>(residual.size());
        std::printf("| %4zu | %10.1f | %12.1f | %15.1f | %7.0f to %7.0f | %8.1f%% |\n", f + 1,
                    shown, shown + Mean(residual), -Mean(residual), low / n, high / n,
                    100.0 * stages.within[f][0] / n);
    }
    std::printf("\nlargest |shown − reached| over every stage and roll: %.1f points\n", worst);
}

// Prints the spreads these games measure, for expert/MeasuredSpreads.inc: the
// shift that makes the mean shown the mean reached, and the 5th and 95th
// percentiles of what is reached around it.
void PrintSpreads(const ContenderRun& expert, const Settings& settings) {
    StageResiduals stages = Residuals(expert);
    const FinalScoreSpreads& current = MeasuredExpertSpreads();
    std::printf("// Written by expert-bench --spreads --games %d --first-seed %u; one line per\n"
                "// cells filled, one {shift, low, high} per rolls made.\n",
                settings.games, settings.firstSeed);
    for (std::size_t f = 0; f < CellsPerCard; ++f) {
        std::printf("{{");
        for (std::size_t r = 0; r < RollsPerTurn; ++r) {
            std::vector<double>& residual = stages.residual[f][r];
            FinalScoreSpread spread = current[f][r];
            if (!residual.empty()) {
                const double mean = Mean(residual);
                for (double& value : residual)
                    value -= mean;
                std::sort(residual.begin(), residual.end());
                spread = {current[f][r].shift + mean, Percentile(residual, 5),
                          Percentile(residual, 95)};
            }
            std::printf("%s{%.1f, %.1f, %.1f}", r ? ", " : "", spread.shift, spread.low,
                        spread.high);
        }
        std::printf("}}, // %zu cells filled\n", f);
    }
}

// Two-player games of a against b: seed g is played with a first and again
// with b first. Prints how often each wins.
void PrintHeadToHead(const Settings& settings) {
    std::printf(
        "\nTwo-player games of a against b, %d seeds per pair, each played with a first and with b "
        "first\n\n",
        settings.matches);
    std::printf("| a vs b | games | a wins | b wins | draws | a's mean lead |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    const auto& contenders = Contenders();
    for (std::size_t a = 0; a < contenders.size(); ++a)
        for (std::size_t b = a + 1; b < contenders.size(); ++b) {
            std::vector<int> leads(2 * static_cast<std::size_t>(settings.matches));
            ForEachIndex(2 * settings.matches, settings.threads, [&](int game, int) {
                const bool aFirst = game % 2 == 0;
                const Player first{aFirst ? contenders[a] : contenders[b]};
                const Player second{aFirst ? contenders[b] : contenders[a]};
                FaceGenerator faces(settings.firstSeed + static_cast<std::uint32_t>(game / 2));
                TPlayerScores firstCard = NewPlayerCard("");
                TPlayerScores secondCard = NewPlayerCard("");
                for (int turn = 0; turn < CellsPerCard; ++turn) {
                    PlayTurn([&](auto&&... state) { return first.Decide(state...); }, firstCard,
                             faces);
                    PlayTurn([&](auto&&... state) { return second.Decide(state...); }, secondCard,
                             faces);
                }
                const int lead = Outcome(firstCard).grandTotal - Outcome(secondCard).grandTotal;
                leads[static_cast<std::size_t>(game)] = aFirst ? lead : -lead;
            });
            int wins = 0, losses = 0;
            double sum = 0;
            for (int lead : leads) {
                wins += lead > 0 ? 1 : 0;
                losses += lead < 0 ? 1 : 0;
                sum += lead;
            }
            const auto n = static_cast<double>(leads.size());
            std::printf("| %s vs %s | %zu | %.2f%% | %.2f%% | %.2f%% | %.1f |\n",
                        contenders[a].name, contenders[b].name, leads.size(), 100.0 * wins / n,
                        100.0 * losses / n, 100.0 * (n - wins - losses) / n, sum / n);
        }
}

Settings Read(int argc, char** argv) {
    Settings settings;
    bool matchesGiven = false;
    for (Arguments arguments(argc, argv); arguments.Next();) {
        if (arguments.Flag() == "--games")
            settings.games = std::stoi(arguments.Value());
        else if (arguments.Flag() == "--matches") {
            settings.matches = std::stoi(arguments.Value());
            matchesGiven = true;
        } else if (arguments.Flag() == "--threads")
            settings.threads = std::stoi(arguments.Value());
        else if (arguments.Flag() == "--first-seed")
            settings.firstSeed = static_cast<std::uint32_t>(std::stoul(arguments.Value()));
        else if (arguments.Flag() == "--spreads")
            settings.spreads = true;
        else
            arguments.Unknown();
    }
    if (!matchesGiven)
        settings.matches = std::min(settings.games, 20000);
    if (settings.games < 1 || settings.matches < 1 || settings.threads < 1)
        throw std::runtime_error("games, matches and threads must be at least 1");
    return settings;
}

} // namespace
} // namespace fivaro::bench

int main(int argc, char** argv) {
    using namespace fivaro;
    using namespace fivaro::bench;
    try {
        const Settings settings = Read(argc, argv);
        // The tables are read and checked before any decision is timed.
        const auto readStart = std::chrono::steady_clock::now();
        SharedColumnValues();
        const double readMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - readStart)
                .count();

        if (settings.spreads) {
            PrintSpreads(PlayAlone(TheExpert(), settings), settings);
            return 0;
        }
        std::vector<ContenderRun> runs;
        for (const Contender& who : Contenders())
            runs.push_back(PlayAlone(who, settings));

        std::printf("%d one-player games per player, seeds %u to %u, %d threads; column tables "
                    "read in %.1f ms\n\n",
                    settings.games, settings.firstSeed,
                    settings.firstSeed + static_cast<std::uint32_t>(settings.games - 1),
                    settings.threads, readMilliseconds);
        PrintScores(runs);
        PrintTimes(runs);
        PrintCalibration(runs[static_cast<std::size_t>(&TheExpert() - Contenders().data())]);
        PrintHeadToHead(settings);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "expert-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}

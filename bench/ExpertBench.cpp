// Three players side by side over the same one-player games:
//   - expert:      the expert engine (expert/ExpertPlayer.h);
//   - within-turn: the same exact search over the rolls of a turn, but an entry is
//                  worth only what it adds to the grand total now;
//   - greedy:      keeps the dice of its most frequent face (ties to the higher
//                  face) and rerolls the others while rolls remain, then enters
//                  where the roll adds most to the grand total now.
// Game g rolls from FaceGenerator(first seed + g) for every player, so the
// figures repeat exactly and the players meet the same first throws.
//
//   expert-bench [--games N] [--threads T] [--first-seed S]
//
// Prints per player the mean, standard deviation and percentiles of the grand
// total, the upper bonuses and bonus Fivaros per game, and the expert's time per
// decision. Nothing is asserted; it fails only when a player breaks a rule.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "expert/ExpertPlayer.h"
#include "expert/SharedColumnValues.h"
#include "rules/CategoryScoring.h"
#include "rules/FaceGenerator.h"
#include "rules/RollRules.h"
#include "rules/Totals.h"

namespace fivaro::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Decide = std::function<ExpertStep(const TPlayerScores&, const DiceFaces&, int)>;

struct GameOutcome {
    int grandTotal = 0;
    int upperBonuses = 0;
    int bonusFivaros = 0;
};

// Decision times in microseconds, kept per thread.
using Times = std::vector<float>;

GameOutcome PlayGame(const Decide& decide, std::uint32_t seed, Times* times) {
    FaceGenerator faces(seed);
    TPlayerScores card = NewPlayerCard("");
    for (int turn = 0; turn < CategoryCount * ColumnCount; ++turn) {
        DiceFaces dice{};
        for (int& die : dice)
            die = faces.NextFace();
        for (int rollsMade = 1;; ++rollsMade) {
            const auto start = Clock::now();
            const ExpertStep step = decide(card, dice, rollsMade);
            if (times)
                times->push_back(
                    std::chrono::duration<float, std::micro>(Clock::now() - start).count());
            if (step.kind == ExpertStep::Reroll) {
                if (rollsMade >= RollsPerTurn)
                    throw std::logic_error("a fourth roll was asked for");
                for (int i = 0; i < DiceCount; ++i)
                    if (step.reroll[i])
                        dice[i] = faces.NextFace();
                continue;
            }
            if (!card.IsEmpty(step.category, step.column))
                throw std::logic_error("an entry into a filled cell");
            EnterRoll(card, step.category, step.column, dice);
            break;
        }
    }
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

// The cell where the dice add most to the grand total now; of equal cells the
// first in the card's order, column by column within a category.
ExpertStep BestEntryNow(const TPlayerScores& card, const DiceFaces& dice) {
    TPlayerScores scratch = card;
    const int now = ComputeTotals(scratch).GrandTotal;
    ExpertStep best;
    int bestGain = -1;
    for (Category category : AllCategories)
        for (Column column : AllColumns) {
            if (!card.IsEmpty(category, column))
                continue;
            scratch = card;
            const int score = EnterRoll(scratch, category, column, dice);
            const int gain = ComputeTotals(scratch).GrandTotal - now;
            if (gain > bestGain) {
                bestGain = gain;
                best.category = category;
                best.column = column;
                best.entryScore = score;
                best.expectedFinal = now + gain;
            }
        }
    return best;
}

ExpertStep GreedyStep(const TPlayerScores& card, const DiceFaces& dice, int rollsMade) {
    std::array<int, 7> counts{};
    for (int die : dice)
        ++counts[die];
    int kept = 6;
    for (int face = 5; face >= 1; --face)
        if (counts[face] > counts[kept])
            kept = face;
    if (rollsMade < RollsPerTurn && counts[kept] < DiceCount) {
        ExpertStep step;
        step.kind = ExpertStep::Reroll;
        for (int i = 0; i < DiceCount; ++i)
            step.reroll[i] = dice[i] != kept;
        return step;
    }
    return BestEntryNow(card, dice);
}

struct PlayerRun {
    std::vector<GameOutcome> games;
    Times times;
    double seconds = 0;
};

PlayerRun PlayAll(const Decide& decide, int games, int threads, std::uint32_t firstSeed,
                  bool timed) {
    PlayerRun run;
    run.games.resize(static_cast<std::size_t>(games));
    std::vector<Times> times(static_cast<std::size_t>(threads));
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::string failure;
    const auto start = Clock::now();
    std::vector<std::thread> workers;
    for (int w = 0; w < threads; ++w)
        workers.emplace_back([&, w] {
            try {
                for (int g = next++; g < games && !failed; g = next++)
                    run.games[static_cast<std::size_t>(g)] =
                        PlayGame(decide, firstSeed + static_cast<std::uint32_t>(g),
                                 timed ? &times[static_cast<std::size_t>(w)] : nullptr);
            } catch (const std::exception& error) {
                if (!failed.exchange(true))
                    failure = error.what();
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    if (failed)
        throw std::runtime_error(failure);
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (Times& part : times)
        run.times.insert(run.times.end(), part.begin(), part.end());
    return run;
}

// The nearest-rank percentile of sorted values.
int Percentile(const std::vector<int>& sorted, int percent) {
    const auto n = sorted.size();
    auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(n)));
    return sorted[std::clamp<std::size_t>(rank, 1, n) - 1];
}

void PrintRow(const char* name, const PlayerRun& run) {
    std::vector<int> totals;
    double sum = 0, upper = 0, fivaros = 0;
    for (const GameOutcome& game : run.games) {
        totals.push_back(game.grandTotal);
        sum += game.grandTotal;
        upper += game.upperBonuses;
        fivaros += game.bonusFivaros;
    }
    const auto n = static_cast<double>(totals.size());
    const double mean = sum / n;
    double squares = 0;
    for (int total : totals)
        squares += (total - mean) * (total - mean);
    const double sd = totals.size() > 1 ? std::sqrt(squares / (n - 1)) : 0;
    std::sort(totals.begin(), totals.end());
    std::printf("| %-11s | %7.1f | %5.1f | %4d | %4d | %4d | %4d | %4d | %5.2f | %5.2f | %7.1f |\n",
                name, mean, sd, Percentile(totals, 5), Percentile(totals, 25),
                Percentile(totals, 50), Percentile(totals, 75), Percentile(totals, 95), upper / n,
                fivaros / n, run.seconds);
}

int Argument(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == name)
            return std::atoi(argv[i + 1]);
    return fallback;
}

} // namespace
} // namespace fivaro::bench

int main(int argc, char** argv) {
    using namespace fivaro;
    using namespace fivaro::bench;
    const int games = Argument(argc, argv, "--games", 100000);
    const int threads = std::max(1, Argument(argc, argv, "--threads", 2));
    const auto firstSeed = static_cast<std::uint32_t>(Argument(argc, argv, "--first-seed", 1));
    if (games < 1) {
        std::fprintf(stderr, "usage: expert-bench [--games N] [--threads T] [--first-seed S]\n");
        return 2;
    }

    // The tables are read and checked before any decision is timed.
    const auto readStart = Clock::now();
    SharedColumnValues();
    const double readMilliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - readStart).count();

    const ExpertEngine expert;
    const GrandTotalNow nowOnly;
    const ExpertEngine withinTurn(nowOnly);
    const auto byEngine = [](const ExpertEngine& engine) -> Decide {
        return [&engine](const TPlayerScores& card, const DiceFaces& dice, int rollsMade) {
            return engine.BestStep(card, dice, rollsMade).best;
        };
    };

    try {
        const PlayerRun expertRun = PlayAll(byEngine(expert), games, threads, firstSeed, true);
        const PlayerRun withinTurnRun =
            PlayAll(byEngine(withinTurn), games, threads, firstSeed, false);
        const PlayerRun greedyRun = PlayAll(GreedyStep, games, threads, firstSeed, false);

        std::printf("%d one-player games per player, seeds %u to %u, %d threads\n\n", games,
                    firstSeed, firstSeed + static_cast<std::uint32_t>(games - 1), threads);
        std::printf("| player      |    mean |    sd |   p5 |  p25 |  p50 |  p75 |  p95 | "
                    "upper bonuses | bonus Fivaros | seconds |\n");
        std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
        PrintRow("expert", expertRun);
        PrintRow("within-turn", withinTurnRun);
        PrintRow("greedy", greedyRun);

        Times times = expertRun.times;
        std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2),
                         times.end());
        const float median = times[times.size() / 2];
        const float worst = *std::max_element(times.begin(), times.end());
        std::printf("\nexpert: %zu decisions, median %.1f µs, worst %.1f µs; "
                    "column tables read in %.1f ms\n",
                    times.size(), median, worst, readMilliseconds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "expert-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}

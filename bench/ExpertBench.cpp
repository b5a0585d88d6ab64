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
//   expert-bench --cards [--games N] [--threads T] [--first-seed S]
//   expert-bench --review [--games N] [--threads T] [--first-seed S]
//
// Instead of the tables:
//   --spreads plays N games of every kind of card (its first turns played by
//   another player, the rest by the expert) and prints the spreads of the
//   final score (expert/MeasuredSpreads.inc) that they teach;
//   --cards plays as many and prints, for every kind, the expected final
//   score shown against the mean reached at every stage, and how many games
//   end within the range shown;
//   --review reviews N games of every strength (expert/GameReview.h) and
//   prints the points they lose, and what a review of one or eight players
//   costs a core.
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
#include <random>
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
            const auto f = static_cast<std::size_t>(FilledCellCount(card));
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
    bool cards = false;
    bool review = false;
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

// Who begins a card before the expert plays it on, and for how many turns:
// the kinds of card the spreads are learned on and measured on. A person's
// card is never the expert's own.
struct CardKind {
    const char* name;
    std::function<ExpertStep(const TPlayerScores&, const DiceFaces&, int, std::mt19937&)> opening;
    int openingTurns = 0;
};

// The expert, but with its second best step three times in ten.
ExpertStep OftenSecondBest(const TPlayerScores& card, const DiceFaces& dice, int rollsMade,
                           std::mt19937& random) {
    const ExpertAdvice advice = BestStep(card, dice, rollsMade);
    if (!advice.alternatives.empty() && std::bernoulli_distribution(0.3)(random))
        return advice.alternatives.front();
    return advice.best;
}

template <Strength strength>
ExpertStep Opening(const TPlayerScores& card, const DiceFaces& dice, int rollsMade, std::mt19937&) {
    return ComputerStep(strength, card, dice, rollsMade);
}

const std::array<CardKind, 7>& CardKinds() {
    static const std::array<CardKind, 7> kinds{{
        {"Expert", nullptr, 0},
        {"Easy, 10 turns", Opening<Strength::Easy>, 10},
        {"Easy, 20 turns", Opening<Strength::Easy>, 20},
        {"Medium, 10 turns", Opening<Strength::Medium>, 10},
        {"Medium, 20 turns", Opening<Strength::Medium>, 20},
        {"30% second best, 10 turns", OftenSecondBest, 10},
        {"30% second best, 20 turns", OftenSecondBest, 20},
    }};
    return kinds;
}

// One decision of the expert on a card: its stage, the card's terms, the
// valuation's own expected final score (unshifted), and what the Hint showed.
struct Observed {
    std::uint8_t filled = 0;
    std::uint8_t rollsMade = 0;
    std::array<float, CalibrationTerms::Count> terms{};
    float valued = 0;
    float shown = 0;
    float low = 0;
    float high = 0;
};

struct ObservedGame {
    int reached = 0;
    std::vector<Observed> decisions;
};

// Game g of a kind: its first turns played by the kind's opening player, the
// rest by the expert, whose every decision is observed.
std::vector<ObservedGame> PlayKind(const CardKind& kind, const Settings& settings) {
    static const ExpertValuation valuation;
    static const ExpertEngine engine(valuation, &MeasuredExpertSpreads());
    std::vector<ObservedGame> games(static_cast<std::size_t>(settings.games));
    ForEachIndex(settings.games, settings.threads, [&](int g, int) {
        ObservedGame& game = games[static_cast<std::size_t>(g)];
        const std::uint32_t seed = settings.firstSeed + static_cast<std::uint32_t>(g);
        FaceGenerator faces(seed);
        std::mt19937 random(seed);
        TPlayerScores card = NewPlayerCard("");
        const auto observe = [&](const TPlayerScores& now, const DiceFaces& dice, int rollsMade) {
            const ExpertAdvice advice = engine.BestStep(now, dice, rollsMade);
            const FinalScoreSpread spread = engine.Spread(now, rollsMade);
            Observed& seen = game.decisions.emplace_back();
            seen.filled = static_cast<std::uint8_t>(FilledCellCount(now));
            seen.rollsMade = static_cast<std::uint8_t>(rollsMade);
            const auto terms = CalibrationTerms::Of(now, valuation.FutureGain(now));
            std::copy(terms.begin(), terms.end(), seen.terms.begin());
            seen.valued = static_cast<float>(advice.best.expectedFinal - spread.shift);
            seen.shown = static_cast<float>(advice.best.expectedFinal);
            seen.low = static_cast<float>(advice.likelyLow);
            seen.high = static_cast<float>(advice.likelyHigh);
            return advice.best;
        };
        for (int turn = 0; turn < CellsPerCard; ++turn) {
            if (turn < kind.openingTurns)
                PlayTurn([&](const TPlayerScores& now, const DiceFaces& dice,
                             int rollsMade) { return kind.opening(now, dice, rollsMade, random); },
                         card, faces);
            else
                PlayTurn(observe, card, faces);
        }
        game.reached = Outcome(card).grandTotal;
    });
    return games;
}

using Terms = std::array<double, CalibrationTerms::Count>;

double Dot(const Terms& weights, const std::array<float, CalibrationTerms::Count>& terms) {
    double sum = 0;
    for (std::size_t i = 0; i < terms.size(); ++i)
        sum += weights[i] * terms[i];
    return sum;
}

// The weights w that make w · terms nearest the targets by least squares, each
// target weighed by its weight, with a small ridge on every weight but the
// constant one's, which keeps a term that does not vary at a stage (every term
// of an empty card) at 0.
Terms FitTerms(const std::vector<const Observed*>& seen, const std::vector<double>& targets,
               const std::vector<double>& weights) {
    constexpr std::size_t n = CalibrationTerms::Count;
    std::array<std::array<double, n + 1>, n> system{};
    double total = 0;
    for (std::size_t s = 0; s < seen.size(); ++s) {
        total += weights[s];
        for (std::size_t i = 0; i < n; ++i) {
            const double weighed = weights[s] * seen[s]->terms[i];
            for (std::size_t j = 0; j < n; ++j)
                system[i][j] += weighed * seen[s]->terms[j];
            system[i][n] += weighed * targets[s];
        }
    }
    for (std::size_t i = 1; i < n; ++i)
        system[i][i] += 1e-3 * total;
    // Gaussian elimination with partial pivoting.
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::fabs(system[r][c]) > std::fabs(system[pivot][c]))
                pivot = r;
        std::swap(system[c], system[pivot]);
        for (std::size_t r = 0; r < n; ++r) {
            if (r == c)
                continue;
            const double factor = system[r][c] / system[c][c];
            for (std::size_t k = c; k <= n; ++k)
                system[r][k] -= factor * system[c][k];
        }
    }
    Terms fitted{};
    for (std::size_t i = 0; i < n; ++i)
        fitted[i] = system[i][n] / system[i][i];
    return fitted;
}

// The weights that make w · terms the given quantile of the targets, for every
// card alike: the least absolute deviations, tilted to the quantile, found by
// least squares reweighted over and over (each target by the share of its side
// over its distance from the fit).
Terms FitQuantile(const std::vector<const Observed*>& seen, const std::vector<double>& targets,
                  double quantile) {
    std::vector<double> weights(seen.size(), 1.0);
    Terms fitted = FitTerms(seen, targets, weights);
    for (int round = 0; round < 40; ++round) {
        for (std::size_t s = 0; s < seen.size(); ++s) {
            const double left = targets[s] - Dot(fitted, seen[s]->terms);
            weights[s] = (left > 0 ? quantile : 1 - quantile) / std::max(1.0, std::fabs(left));
        }
        fitted = FitTerms(seen, targets, weights);
    }
    return fitted;
}

// Weights a ridge keeps at next to nothing are printed as 0.
std::string Printed(const Terms& weights) {
    std::string text;
    for (double weight : weights) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%.6g", text.empty() ? "" : ", ",
                      std::fabs(weight) < 1e-6 ? 0 : weight);
        text += number;
    }
    return text;
}

// Learns, at every stage, the shift from the card's terms (reached minus the
// valuation's expected final score, by least squares) and the 5th and 95th
// percentiles of what is left over, likewise from the terms; prints them for
// expert/MeasuredSpreads.inc.
void PrintSpreads(const Settings& settings) {
    std::array<std::array<std::vector<const Observed*>, RollsPerTurn>, CellsPerCard> seen;
    std::array<std::array<std::vector<double>, RollsPerTurn>, CellsPerCard> residual;
    std::vector<std::vector<ObservedGame>> kinds;
    for (const CardKind& kind : CardKinds())
        kinds.push_back(PlayKind(kind, settings));
    for (const std::vector<ObservedGame>& games : kinds)
        for (const ObservedGame& game : games)
            for (const Observed& decision : game.decisions) {
                seen[decision.filled][decision.rollsMade - 1u].push_back(&decision);
                residual[decision.filled][decision.rollsMade - 1u].push_back(
                    static_cast<double>(game.reached) - decision.valued);
            }
    std::vector<std::string> stages(CellsPerCard * RollsPerTurn);
    ForEachIndex(CellsPerCard * RollsPerTurn, settings.threads, [&](int stage, int) {
        const auto f = static_cast<std::size_t>(stage / RollsPerTurn);
        const auto r = static_cast<std::size_t>(stage % RollsPerTurn);
        std::vector<double>& left = residual[f][r];
        // With one cell open the valuation is exact and nothing is shifted.
        const Terms shift = f + 1 == CellsPerCard
                                ? Terms{}
                                : FitTerms(seen[f][r], left, std::vector<double>(left.size(), 1));
        for (std::size_t s = 0; s < left.size(); ++s)
            left[s] -= Dot(shift, seen[f][r][s]->terms);
        stages[static_cast<std::size_t>(stage)] =
            "{{" + Printed(shift) + "}, {" + Printed(FitQuantile(seen[f][r], left, 0.05)) + "}, {" +
            Printed(FitQuantile(seen[f][r], left, 0.95)) + "}}";
    });
    std::printf("// Written by expert-bench --spreads --games %d --first-seed %u: at every stage, "
                "the weights of\n// the card's terms for the shift and for the 5th and 95th "
                "percentiles around it; one line\n// per cells filled, one {shift, low, high} per "
                "rolls made.\n",
                settings.games, settings.firstSeed);
    for (std::size_t f = 0; f < CellsPerCard; ++f)
        std::printf("{{%s, %s, %s}}, // %zu cells filled\n", stages[f * RollsPerTurn].c_str(),
                    stages[f * RollsPerTurn + 1].c_str(), stages[f * RollsPerTurn + 2].c_str(), f);
}

// On every kind of card, at the first roll of every turn the expert plays:
// the mean expected final score shown, the mean reached, and the share of
// games ending within the range shown; and the worst of each over every stage
// and roll.
void PrintCards(const Settings& settings) {
    std::printf("%d games of each kind of card, seeds %u to %u, %d threads: the first turns "
                "played by another player, the rest by the expert\n",
                settings.games, settings.firstSeed,
                settings.firstSeed + static_cast<std::uint32_t>(settings.games - 1),
                settings.threads);
    for (const CardKind& kind : CardKinds()) {
        struct Stage {
            double shown = 0, reached = 0;
            int within = 0, count = 0;
        };
        std::array<std::array<Stage, RollsPerTurn>, CellsPerCard> stages{};
        for (const ObservedGame& game : PlayKind(kind, settings))
            for (const Observed& decision : game.decisions) {
                Stage& stage = stages[decision.filled][decision.rollsMade - 1u];
                stage.shown += decision.shown;
                stage.reached += game.reached;
                stage.within += game.reached >= decision.low && game.reached <= decision.high;
                ++stage.count;
            }
        std::printf("\n%s\n\n| turn | mean shown | mean reached | shown − reached | within the "
                    "range |\n|---:|---:|---:|---:|---:|\n",
                    kind.name);
        double worst = 0, fewest = 100, most = 0;
        std::string outside;
        for (std::size_t f = 0; f < CellsPerCard; ++f)
            for (std::size_t r = 0; r < RollsPerTurn; ++r) {
                const Stage& stage = stages[f][r];
                if (stage.count == 0)
                    continue;
                const double shown = stage.shown / stage.count;
                const double reached = stage.reached / stage.count;
                const double within = 100.0 * stage.within / stage.count;
                worst = std::max(worst, std::fabs(shown - reached));
                // The last roll of the last turn leaves nothing to chance.
                if (f + 1 < CellsPerCard || r + 1 < RollsPerTurn) {
                    fewest = std::min(fewest, within);
                    most = std::max(most, within);
                    if (within < 88 || within > 92) {
                        char stageText[48];
                        std::snprintf(stageText, sizeof stageText, " %zu/%zu (%.1f%%)", f + 1,
                                      r + 1, within);
                        outside += stageText;
                    }
                }
                if (r == 0)
                    std::printf("| %zu | %.1f | %.1f | %+.1f | %.1f%% |\n", f + 1, shown, reached,
                                shown - reached, within);
            }
        std::printf("\nover every stage and roll: |shown − reached| at most %.1f, within the "
                    "range %.1f%% to %.1f%%\noutside 88%% to 92%% (turn/rolls made):%s\n",
                    worst, fewest, most, outside.empty() ? " none" : outside.c_str());
    }
}

// The review of one-player games of every strength: the points lost per game
// and the decisions that lost more than 5, and the luck; then what reviewing a
// game of one and of eight players costs one core.
void PrintReviews(const Settings& settings) {
    const std::array<Strength, 3> strengths{Strength::Easy, Strength::Medium, Strength::Expert};
    std::array<std::vector<PlayedTurns>, 3> played;
    for (std::size_t s = 0; s < strengths.size(); ++s) {
        played[s].resize(static_cast<std::size_t>(settings.games));
        ForEachIndex(settings.games, settings.threads, [&](int g, int) {
            FaceGenerator faces(settings.firstSeed + static_cast<std::uint32_t>(g));
            TPlayerScores card = NewPlayerCard("");
            for (int turn = 0; turn < CellsPerCard; ++turn)
                played[s][static_cast<std::size_t>(g)].push_back(PlayTurn(
                    [&](const TPlayerScores& now, const DiceFaces& dice, int rollsMade) {
                        return ComputerStep(strengths[s], now, dice, rollsMade);
                    },
                    card, faces));
        });
    }
    std::printf("%d one-player games per strength, seeds %u to %u, reviewed on %d threads\n\n",
                settings.games, settings.firstSeed,
                settings.firstSeed + static_cast<std::uint32_t>(settings.games - 1),
                settings.threads);
    std::printf("| player | mean start | mean luck | mean lost | decisions over 5 | mean final "
                "|\n|---|---:|---:|---:|---:|---:|\n");
    const char* names[] = {"Easy", "Medium", "Expert"};
    for (std::size_t s = 0; s < strengths.size(); ++s) {
        std::vector<PlayerReview> reviews(static_cast<std::size_t>(settings.games));
        ForEachIndex(settings.games, settings.threads, [&](int g, int) {
            const auto game = static_cast<std::size_t>(g);
            reviews[game] = ReviewGame({played[s][game]})->players.front();
            const PlayerReview& review = reviews[game];
            if (std::fabs(review.start + review.luck - review.lost - review.final) > 1e-6)
                throw std::logic_error("a review whose figures do not add up");
        });
        double start = 0, luck = 0, lost = 0, costly = 0, final = 0;
        for (const PlayerReview& review : reviews) {
            start += review.start;
            luck += review.luck;
            lost += review.lost;
            costly += review.costlyDecisions;
            final += review.final;
        }
        const double n = settings.games;
        std::printf("| %s | %.1f | %+.1f | %.1f | %.2f | %.1f |\n", names[s], start / n, luck / n,
                    lost / n, costly / n, final / n);
    }

    // Eight players: the games of every strength in turn.
    const int groups = std::clamp(settings.games / 8, 1, 100);
    std::vector<double> one, eight;
    for (int g = 0; g < groups; ++g) {
        std::vector<PlayedTurns> players;
        for (std::size_t p = 0; p < 8; ++p)
            players.push_back(played[p % 3][static_cast<std::size_t>((g * 8 + static_cast<int>(p)) %
                                                                     settings.games)]);
        double begin = ThreadSeconds();
        ReviewGame({players.front()});
        one.push_back(ThreadSeconds() - begin);
        begin = ThreadSeconds();
        ReviewGame(players);
        eight.push_back(ThreadSeconds() - begin);
    }
    std::sort(one.begin(), one.end());
    std::sort(eight.begin(), eight.end());
    std::printf("\nReviewing a game on one core (processor time), %d games of each:\n\n"
                "| players | median | worst |\n|---:|---:|---:|\n"
                "| 1 | %.3f s | %.3f s |\n| 8 | %.3f s | %.3f s |\n",
                groups, Percentile(one, 50), one.back(), Percentile(eight, 50), eight.back());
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
        else if (arguments.Flag() == "--cards")
            settings.cards = true;
        else if (arguments.Flag() == "--review")
            settings.review = true;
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
            PrintSpreads(settings);
            return 0;
        }
        if (settings.cards) {
            PrintCards(settings);
            return 0;
        }
        if (settings.review) {
            PrintReviews(settings);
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

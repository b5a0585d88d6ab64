// Learns the expert's correction (expert/LearnedCorrection.h) from its own
// games, and compares weights by the games they play.
//
//   expert-training backups --games N --out FILE [--weights W] [--first-seed S]
//                   [--threads T] [--candidates K]
//   expert-training fit [--ridge L] [--threads T] FILE... > expert/CorrectionWeights.inc
//   expert-training play [--games N] [--first-seed S] [--threads T] [--built-in] [W...]
//
// backups: the expert plays game g on the dice of seed S + g, with the weights
// of W (a file as fit writes it; the built-in weights without one). Every
// turn but the last is a decision: the K entries of its roll that the expert
// values most, each recorded in FILE with the card after it and what that card
// is worth a turn later, the next turn's every roll searched exactly and the
// cards after its entries valued by the same weights (88 bytes an entry).
//
// fit: what each entry is worth beyond what its columns valued apart promise
// (ColumnsValuation), less the mean of that over the entries of its decision,
// is fitted by least squares with a ridge of L to the card's features,
// likewise less their mean. Prints the weights.
//
// Backups by one set of weights and a fit to them make the next set: each
// round carries what the end of the game is worth one turn further back.
//
// play: the expert with each set of weights (W, or the built-in ones) plays N
// games (20,000 by default), game g on the dice of seed S + g (S is 3,000,000
// by default, apart from the benchmark's and the training's seeds); prints
// each mean and its difference from the first on the same dice, with a 95%
// interval.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Arguments.h"
#include "ExpertGames.h"
#include "expert/CardFeatures.h"
#include "expert/ExpertPlayer.h"
#include "rules/Totals.h"

namespace fivaro::bench {
namespace {

// One entry of one decision, as the backups file holds it.
struct Record {
    std::int32_t decision;
    float worth;
    std::int8_t scores[CellsPerCard];
    std::int8_t marks[CellsPerCard];
};

int CellIndex(Category category, Column column) {
    return (static_cast<int>(category) - 1) * ColumnCount + static_cast<int>(column) - 1;
}

Record ToRecord(int decision, double worth, const TPlayerScores& card) {
    Record record{decision, static_cast<float>(worth), {}, {}};
    for (Category category : AllCategories)
        for (Column column : AllColumns) {
            const int at = CellIndex(category, column);
            record.scores[at] = static_cast<std::int8_t>(card.Score(category, column));
            record.marks[at] = static_cast<std::int8_t>(card.Mark(category, column));
        }
    return record;
}

TPlayerScores CardOf(const Record& record) {
    TPlayerScores card = NewPlayerCard("");
    for (Category category : AllCategories)
        for (Column column : AllColumns) {
            const int at = CellIndex(category, column);
            card.Score(category, column) = record.scores[at];
            if (std::int16_t* mark = card.Mark(category, column))
                *mark = record.marks[at];
        }
    return card;
}

// The weights of a file as fit writes it; the built-in ones for an empty name.
std::vector<float> ReadWeights(const std::string& name) {
    if (name.empty()) {
        const std::span<const float> builtIn = BuiltInCorrectionWeights();
        return {builtIn.begin(), builtIn.end()};
    }
    std::FILE* in = std::fopen(name.c_str(), "r");
    if (!in)
        throw std::runtime_error("cannot read " + name);
    std::vector<float> weights;
    char line[4096];
    while (std::fgets(line, sizeof line, in)) {
        if (line[0] == '/')
            continue;
        for (char* at = line; *at;) {
            char* end = nullptr;
            const float value = std::strtof(at, &end);
            if (end == at) {
                ++at;
                continue;
            }
            weights.push_back(value);
            at = end;
        }
    }
    std::fclose(in);
    if (weights.size() != CardFeatures::Count)
        throw std::runtime_error(name + " does not hold one weight per card feature");
    return weights;
}

// The expert with some weights, as one object to play with.
class WeightedExpert {
public:
    explicit WeightedExpert(const std::string& weightsFile)
        : weights_(ReadWeights(weightsFile)), valuation_(weights_), engine_(valuation_) {}

    const CardValuation& Valuation() const { return valuation_; }
    const ExpertEngine& Engine() const { return engine_; }
    ExpertStep operator()(const TPlayerScores& card, const DiceFaces& dice, int rollsMade) const {
        return engine_.BestStep(card, dice, rollsMade).best;
    }

private:
    std::vector<float> weights_;
    ExpertValuation valuation_;
    ExpertEngine engine_;
};

struct BackupSettings {
    int games = 0;
    std::string out;
    std::string weights;
    std::uint32_t firstSeed = 1;
    int threads = 2;
    int candidates = 8;
};

void Backups(const BackupSettings& settings) {
    std::FILE* out = std::fopen(settings.out.c_str(), "wb");
    if (!out)
        throw std::runtime_error("cannot write " + settings.out);
    std::mutex outLock;
    const WeightedExpert expert(settings.weights);
    ForEachIndex(settings.games, settings.threads, [&](int g, int) {
        FaceGenerator faces(settings.firstSeed + static_cast<std::uint32_t>(g));
        TPlayerScores card = NewPlayerCard("");
        std::vector<Record> records;
        for (int turn = 0; turn < CellsPerCard - 1; ++turn) {
            DiceFaces entered{};
            const TPlayerScores before = card;
            PlayTurn(
                [&](const TPlayerScores& now, const DiceFaces& dice, int rollsMade) {
                    const ExpertStep step = expert(now, dice, rollsMade);
                    if (step.kind == ExpertStep::Enter)
                        entered = dice;
                    return step;
                },
                card, faces);
            std::vector<std::pair<double, TPlayerScores>> candidates;
            for (Category category : AllCategories)
                for (Column column : AllColumns)
                    if (before.IsEmpty(category, column)) {
                        TPlayerScores after = before;
                        EnterRoll(after, category, column, entered);
                        const double valued = ComputeTotals(after).GrandTotal +
                                              expert.Valuation().FutureGain(after);
                        candidates.emplace_back(valued, after);
                    }
            std::sort(candidates.begin(), candidates.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
            candidates.resize(std::min<std::size_t>(candidates.size(),
                                                    static_cast<std::size_t>(settings.candidates)));
            for (const auto& [valued, after] : candidates)
                records.push_back(ToRecord(g * CellsPerCard + turn,
                                           expert.Engine().TurnValue(after), after));
        }
        const std::lock_guard lock(outLock);
        std::fwrite(records.data(), sizeof(Record), records.size(), out);
    });
    if (std::fclose(out) != 0)
        throw std::runtime_error("cannot write " + settings.out);
}

void Play(int games, std::uint32_t firstSeed, int threads, const std::vector<std::string>& files) {
    std::vector<double> first;
    for (const std::string& name : files) {
        const WeightedExpert expert(name);
        std::vector<double> reached(static_cast<std::size_t>(games));
        ForEachIndex(games, threads, [&](int g, int) {
            FaceGenerator faces(firstSeed + static_cast<std::uint32_t>(g));
            TPlayerScores card = NewPlayerCard("");
            while (!card.IsFull())
                PlayTurn(expert, card, faces);
            reached[static_cast<std::size_t>(g)] = ComputeTotals(card).GrandTotal;
        });
        if (first.empty())
            first = reached;
        double mean = 0, difference = 0, square = 0;
        for (std::size_t g = 0; g < reached.size(); ++g) {
            mean += reached[g] / games;
            const double d = reached[g] - first[g];
            difference += d / games;
            square += d * d / games;
        }
        const double interval =
            1.96 * std::sqrt(std::max(0.0, square - difference * difference) / games);
        std::printf("%-40s %8.1f  %+6.1f ± %.1f\n", name.empty() ? "built in" : name.c_str(), mean,
                    difference, interval);
        std::fflush(stdout);
    }
}

// The normal equations of the fit, and their solution with a ridge.
class RidgeFit {
public:
    RidgeFit() : gram_(static_cast<std::size_t>(N) * N), moment_(N) {}

    // One decision: the features on for each of its entries and what each
    // is worth beyond its columns' promise; both are taken relative to the
    // decision's mean, which no step can change.
    void Add(const std::vector<CardFeatures>& features, const std::vector<double>& beyond) {
        const double n = static_cast<double>(features.size());
        std::map<int, std::vector<double>> on;
        for (std::size_t e = 0; e < features.size(); ++e)
            for (int i = 0; i < features[e].OnCount(); ++i) {
                std::vector<double>& column = on[features[e].On(i)];
                column.resize(features.size());
                column[e] += 1;
            }
        double meanBeyond = 0;
        for (double value : beyond)
            meanBeyond += value / n;
        std::vector<std::pair<int, std::vector<double>>> centred;
        for (auto& [feature, column] : on) {
            column.resize(features.size());
            double mean = 0;
            for (double value : column)
                mean += value / n;
            bool varies = false;
            for (double& value : column) {
                value -= mean;
                varies |= std::fabs(value) > 1e-12;
            }
            if (varies)
                centred.emplace_back(feature, column);
        }
        for (std::size_t e = 0; e < features.size(); ++e)
            for (const auto& [row, rowValues] : centred) {
                moment_[static_cast<std::size_t>(row)] += rowValues[e] * (beyond[e] - meanBeyond);
                for (const auto& [column, columnValues] : centred)
                    gram_[Index(row, column)] += rowValues[e] * columnValues[e];
            }
    }

    // Adds the decisions another fit has taken in.
    void Merge(const RidgeFit& other) {
        for (std::size_t i = 0; i < gram_.size(); ++i)
            gram_[i] += other.gram_[i];
        for (std::size_t i = 0; i < moment_.size(); ++i)
            moment_[i] += other.moment_[i];
    }

    // Solves (G + ridge I) w = m by Cholesky, the rows below each column on
    // `threads` threads. A feature that never varied within a decision has
    // nothing in G or m and gets 0, so only the others are solved for.
    std::vector<double> Solve(double ridge, int threads) const {
        std::vector<int> active;
        for (int i = 0; i < N; ++i)
            if (gram_[Index(i, i)] > 0)
                active.push_back(i);
        const auto n = static_cast<int>(active.size());
        const auto at = [n](int row, int column) {
            return static_cast<std::size_t>(row) * static_cast<std::size_t>(n) +
                   static_cast<std::size_t>(column);
        };
        std::vector<double> l(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                l[at(r, c)] = gram_[Index(active[static_cast<std::size_t>(r)],
                                          active[static_cast<std::size_t>(c)])] +
                              (r == c ? ridge : 0);
        for (int j = 0; j < n; ++j) {
            double diagonal = l[at(j, j)];
            for (int k = 0; k < j; ++k)
                diagonal -= l[at(j, k)] * l[at(j, k)];
            diagonal = std::sqrt(diagonal);
            l[at(j, j)] = diagonal;
            const int chunks = n - j - 1 < 256 ? 1 : threads;
            ForEachIndex(chunks, chunks, [&](int chunk, int) {
                for (int i = j + 1 + chunk; i < n; i += chunks) {
                    double value = l[at(i, j)];
                    for (int k = 0; k < j; ++k)
                        value -= l[at(i, k)] * l[at(j, k)];
                    l[at(i, j)] = value / diagonal;
                }
            });
        }
        std::vector<double> y(static_cast<std::size_t>(n)), x(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            double value = moment_[static_cast<std::size_t>(active[static_cast<std::size_t>(i)])];
            for (int k = 0; k < i; ++k)
                value -= l[at(i, k)] * y[static_cast<std::size_t>(k)];
            y[static_cast<std::size_t>(i)] = value / l[at(i, i)];
        }
        for (int i = n - 1; i >= 0; --i) {
            double value = y[static_cast<std::size_t>(i)];
            for (int k = i + 1; k < n; ++k)
                value -= l[at(k, i)] * x[static_cast<std::size_t>(k)];
            x[static_cast<std::size_t>(i)] = value / l[at(i, i)];
        }
        std::vector<double> w(N);
        for (int i = 0; i < n; ++i)
            w[static_cast<std::size_t>(active[static_cast<std::size_t>(i)])] =
                x[static_cast<std::size_t>(i)];
        return w;
    }

private:
    static constexpr int N = CardFeatures::Count;
    static std::size_t Index(int row, int column) {
        return static_cast<std::size_t>(row) * N + static_cast<std::size_t>(column);
    }

    std::vector<double> gram_;
    std::vector<double> moment_;
};

void PrintWeights(const std::vector<float>& weights) {
    std::printf("// (bench/ExpertTraining.cpp); one weight per feature of CardFeatures.\n");
    for (std::size_t i = 0; i < weights.size(); ++i)
        std::printf("%#.4gf,%s", static_cast<double>(weights[i]), i % 8 == 7 ? "\n" : " ");
    std::printf("\n");
}

// Each file's decisions, as the features of their entries and what each is
// worth beyond its columns, taken in by `threads` fits side by side.
void Fit(double ridge, int threads, const std::vector<std::string>& files) {
    struct Decision {
        std::vector<CardFeatures> features;
        std::vector<double> beyond;
    };
    const ColumnsValuation columns;
    std::vector<Decision> decisions;
    for (const std::string& name : files) {
        std::FILE* in = std::fopen(name.c_str(), "rb");
        if (!in)
            throw std::runtime_error("cannot read " + name);
        Record record{};
        int decision = -1;
        while (std::fread(&record, sizeof record, 1, in) == 1) {
            if (record.decision != decision || decisions.empty())
                decisions.emplace_back();
            decision = record.decision;
            TPlayerScores card = CardOf(record);
            if (card.IsFull())
                continue;
            decisions.back().beyond.push_back(record.worth - ComputeTotals(card).GrandTotal -
                                              columns.FutureGain(card));
            decisions.back().features.emplace_back(card);
        }
        std::fclose(in);
    }
    std::vector<RidgeFit> fits(static_cast<std::size_t>(threads));
    ForEachIndex(threads, threads, [&](int part, int) {
        for (std::size_t d = static_cast<std::size_t>(part); d < decisions.size();
             d += static_cast<std::size_t>(threads))
            if (decisions[d].features.size() > 1)
                fits[static_cast<std::size_t>(part)].Add(decisions[d].features,
                                                         decisions[d].beyond);
    });
    for (std::size_t part = 1; part < fits.size(); ++part)
        fits.front().Merge(fits[part]);
    std::printf("// Written by expert-training fit --ridge %g over %zu decisions of", ridge,
                decisions.size());
    for (const std::string& name : files)
        std::printf(" %s", name.c_str());
    std::printf("\n");
    const std::vector<double> weights = fits.front().Solve(ridge, threads);
    PrintWeights({weights.begin(), weights.end()});
}

} // namespace
} // namespace fivaro::bench

int main(int argc, char** argv) {
    using namespace fivaro::bench;
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        Arguments arguments(argc - 1, argv + 1);
        auto seed = [&] { return static_cast<std::uint32_t>(std::stoul(arguments.Value())); };
        if (command == "backups") {
            BackupSettings settings;
            while (arguments.Next()) {
                if (arguments.Flag() == "--games")
                    settings.games = std::stoi(arguments.Value());
                else if (arguments.Flag() == "--out")
                    settings.out = arguments.Value();
                else if (arguments.Flag() == "--weights")
                    settings.weights = arguments.Value();
                else if (arguments.Flag() == "--first-seed")
                    settings.firstSeed = seed();
                else if (arguments.Flag() == "--threads")
                    settings.threads = std::stoi(arguments.Value());
                else if (arguments.Flag() == "--candidates")
                    settings.candidates = std::stoi(arguments.Value());
                else
                    arguments.Unknown();
            }
            if (settings.out.empty() || settings.games < 1 || settings.threads < 1 ||
                settings.candidates < 2)
                throw std::runtime_error("backups needs --out, and at least 1 game, 1 thread "
                                         "and 2 candidates");
            Backups(settings);
        } else if (command == "fit") {
            double ridge = 100;
            int threads = 2;
            std::vector<std::string> files;
            while (arguments.Next()) {
                if (arguments.Flag() == "--ridge")
                    ridge = std::stod(arguments.Value());
                else if (arguments.Flag() == "--threads")
                    threads = std::stoi(arguments.Value());
                else if (arguments.Flag().starts_with("--"))
                    arguments.Unknown();
                else
                    files.push_back(arguments.Flag());
            }
            if (files.empty() || threads < 1)
                throw std::runtime_error("fit needs at least one backups file and one thread");
            Fit(ridge, threads, files);
        } else if (command == "play") {
            int games = 20000, threads = 2;
            std::uint32_t firstSeed = 3000000;
            std::vector<std::string> files;
            while (arguments.Next()) {
                if (arguments.Flag() == "--games")
                    games = std::stoi(arguments.Value());
                else if (arguments.Flag() == "--first-seed")
                    firstSeed = seed();
                else if (arguments.Flag() == "--threads")
                    threads = std::stoi(arguments.Value());
                else if (arguments.Flag() == "--built-in")
                    files.emplace_back();
                else if (arguments.Flag().starts_with("--"))
                    arguments.Unknown();
                else
                    files.push_back(arguments.Flag());
            }
            if (games < 1 || threads < 1)
                throw std::runtime_error("play needs at least 1 game and 1 thread");
            if (files.empty())
                files.emplace_back();
            Play(games, firstSeed, threads, files);
        } else {
            throw std::runtime_error("usage: expert-training backups|fit|play ...");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "expert-training: %s\n", error.what());
        return 1;
    }
    return 0;
}

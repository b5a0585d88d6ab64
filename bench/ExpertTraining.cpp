// Learns the expert's correction (expert/LearnedCorrection.h) from play-outs
// of its own games.
//
//   expert-training playouts --decisions N --out FILE [--first-seed S]
//                   [--threads T] [--candidates K] [--playouts M]
//   expert-training fit [--ridge L] FILE... > expert/CorrectionWeights.inc
//
// playouts: decision d comes from the expert's game of seed S + d, played up to
// a turn that the seed chooses, at the roll it enters. The K entries of that
// roll the expert values most are each played to the end of the game M times,
// by the expert as built, the m-th play-out of every entry on the same dice
// (seed 7 S + 97 d + m), and FILE gets one record for each entry: the card
// after it and the mean grand total its play-outs reached.
//
// fit: what each entry's play-outs reached beyond what its columns valued
// apart promise (ColumnsValuation), less the mean of that over the entries of
// its decision, is fitted by least squares with a ridge of L to the card's
// features, likewise less their mean. Prints the weights for
// expert/CorrectionWeights.inc.
//
// The weights of the expert as built were fitted to play-outs by the expert
// before them, so running both again with the seeds in the weights' own
// header refits them to the expert as it now plays.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Arguments.h"
#include "ExpertGames.h"
#include "expert/CardFeatures.h"
#include "expert/ComputerPlayers.h"
#include "rules/Totals.h"

namespace fivaro::bench {
namespace {

// One entry of one decision, as the play-outs file holds it.
struct Record {
    std::int32_t decision;
    float meanReached;
    std::int8_t scores[CellsPerCard];
    std::int8_t marks[CellsPerCard];
};

int CellIndex(Category category, Column column) {
    return (static_cast<int>(category) - 1) * ColumnCount + static_cast<int>(column) - 1;
}

Record ToRecord(int decision, double meanReached, const TPlayerScores& card) {
    Record record{decision, static_cast<float>(meanReached), {}, {}};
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

ExpertStep ExpertDecides(const TPlayerScores& card, const DiceFaces& dice, int rollsMade) {
    return ComputerStep(Strength::Expert, card, dice, rollsMade);
}

struct PlayoutSettings {
    int decisions = 0;
    std::string out;
    std::uint32_t firstSeed = 1;
    int threads = 2;
    int candidates = 5;
    int playouts = 4;
};

void Playouts(const PlayoutSettings& settings) {
    std::FILE* out = std::fopen(settings.out.c_str(), "wb");
    if (!out)
        throw std::runtime_error("cannot write " + settings.out);
    std::mutex outLock;
    const ExpertValuation valuation;
    ForEachGame(settings.decisions, settings.threads, [&](int d, int) {
        const std::uint32_t seed = settings.firstSeed + static_cast<std::uint32_t>(d);
        const int turnAt = static_cast<int>((seed * 2654435761u) >> 8) % (CellsPerCard - 1);
        FaceGenerator faces(seed);
        TPlayerScores card = NewPlayerCard("");
        for (int turn = 0; turn < turnAt; ++turn)
            PlayTurn(ExpertDecides, card, faces);
        // The turn's roll as the expert would enter it.
        DiceFaces entered{};
        TPlayerScores scratch = card;
        PlayTurn(
            [&](const TPlayerScores& now, const DiceFaces& dice, int rollsMade) {
                const ExpertStep step = ExpertDecides(now, dice, rollsMade);
                if (step.kind == ExpertStep::Enter)
                    entered = dice;
                return step;
            },
            scratch, faces);

        struct Candidate {
            TPlayerScores after;
            double valued;
            double reached = 0;
        };
        std::vector<Candidate> candidates;
        for (Category category : AllCategories)
            for (Column column : AllColumns)
                if (card.IsEmpty(category, column)) {
                    Candidate candidate{card, 0};
                    EnterRoll(candidate.after, category, column, entered);
                    candidate.valued = ComputeTotals(candidate.after).GrandTotal +
                                       valuation.FutureGain(candidate.after);
                    candidates.push_back(candidate);
                }
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate& a, const Candidate& b) { return a.valued > b.valued; });
        candidates.resize(std::min<std::size_t>(candidates.size(),
                                                static_cast<std::size_t>(settings.candidates)));
        for (Candidate& candidate : candidates) {
            for (int m = 0; m < settings.playouts; ++m) {
                FaceGenerator playout(7 * settings.firstSeed + 97 * static_cast<std::uint32_t>(d) +
                                      static_cast<std::uint32_t>(m));
                TPlayerScores rest = candidate.after;
                while (!rest.IsFull())
                    PlayTurn(ExpertDecides, rest, playout);
                candidate.reached += ComputeTotals(rest).GrandTotal;
            }
            candidate.reached /= settings.playouts;
        }
        const std::lock_guard lock(outLock);
        for (const Candidate& candidate : candidates) {
            const Record record = ToRecord(d, candidate.reached, candidate.after);
            std::fwrite(&record, sizeof record, 1, out);
        }
    });
    if (std::fclose(out) != 0)
        throw std::runtime_error("cannot write " + settings.out);
}

// The normal equations of the fit, and their solution with a ridge.
class RidgeFit {
public:
    RidgeFit() : gram_(static_cast<std::size_t>(N) * N), moment_(N) {}

    // One decision: the features on for each of its entries and what each
    // reached beyond its columns' promise; both are taken relative to the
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

    // Solves (G + ridge I) w = m by Cholesky.
    std::vector<double> Solve(double ridge) const {
        std::vector<double> l = gram_;
        for (int i = 0; i < N; ++i)
            l[Index(i, i)] += ridge;
        for (int j = 0; j < N; ++j) {
            double diagonal = l[Index(j, j)];
            for (int k = 0; k < j; ++k)
                diagonal -= l[Index(j, k)] * l[Index(j, k)];
            diagonal = std::sqrt(diagonal);
            l[Index(j, j)] = diagonal;
            for (int i = j + 1; i < N; ++i) {
                double value = l[Index(i, j)];
                for (int k = 0; k < j; ++k)
                    value -= l[Index(i, k)] * l[Index(j, k)];
                l[Index(i, j)] = value / diagonal;
            }
        }
        std::vector<double> y(N), w(N);
        for (int i = 0; i < N; ++i) {
            double value = moment_[static_cast<std::size_t>(i)];
            for (int k = 0; k < i; ++k)
                value -= l[Index(i, k)] * y[static_cast<std::size_t>(k)];
            y[static_cast<std::size_t>(i)] = value / l[Index(i, i)];
        }
        for (int i = N - 1; i >= 0; --i) {
            double value = y[static_cast<std::size_t>(i)];
            for (int k = i + 1; k < N; ++k)
                value -= l[Index(k, i)] * w[static_cast<std::size_t>(k)];
            w[static_cast<std::size_t>(i)] = value / l[Index(i, i)];
        }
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

void Fit(double ridge, const std::vector<std::string>& files) {
    const ColumnsValuation columns;
    RidgeFit fit;
    long decisions = 0;
    std::vector<CardFeatures> features;
    std::vector<double> beyond;
    auto addDecision = [&] {
        if (features.size() > 1) {
            fit.Add(features, beyond);
            ++decisions;
        }
        features.clear();
        beyond.clear();
    };
    for (const std::string& name : files) {
        std::FILE* in = std::fopen(name.c_str(), "rb");
        if (!in)
            throw std::runtime_error("cannot read " + name);
        Record record{};
        int decision = -1;
        while (std::fread(&record, sizeof record, 1, in) == 1) {
            if (record.decision != decision)
                addDecision();
            decision = record.decision;
            TPlayerScores card = CardOf(record);
            if (card.IsFull())
                continue;
            beyond.push_back(record.meanReached - ComputeTotals(card).GrandTotal -
                             columns.FutureGain(card));
            features.emplace_back(card);
        }
        addDecision();
        std::fclose(in);
    }
    std::printf("// Written by expert-training fit --ridge %g over %ld decisions of", ridge, decisions);
    for (const std::string& name : files)
        std::printf(" %s", name.c_str());
    std::printf("\n// (bench/ExpertTraining.cpp); one weight per feature of CardFeatures.\n");
    const std::vector<double> weights = fit.Solve(ridge);
    for (std::size_t i = 0; i < weights.size(); ++i)
        std::printf("%.3ff,%s", weights[i], i % 8 == 7 ? "\n" : " ");
    std::printf("\n");
}

} // namespace
} // namespace fivaro::bench

int main(int argc, char** argv) {
    using namespace fivaro::bench;
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "playouts") {
            PlayoutSettings settings;
            for (Arguments arguments(argc - 1, argv + 1); arguments.Next();) {
                if (arguments.Flag() == "--decisions")
                    settings.decisions = std::stoi(arguments.Value());
                else if (arguments.Flag() == "--out")
                    settings.out = arguments.Value();
                else if (arguments.Flag() == "--first-seed")
                    settings.firstSeed = static_cast<std::uint32_t>(std::stoul(arguments.Value()));
                else if (arguments.Flag() == "--threads")
                    settings.threads = std::stoi(arguments.Value());
                else if (arguments.Flag() == "--candidates")
                    settings.candidates = std::stoi(arguments.Value());
                else if (arguments.Flag() == "--playouts")
                    settings.playouts = std::stoi(arguments.Value());
                else
                    arguments.Unknown();
            }
            if (settings.out.empty() || settings.decisions < 1 || settings.threads < 1 ||
                settings.candidates < 2 || settings.playouts < 1)
                throw std::runtime_error("playouts needs --out, and at least 1 decision, 1 "
                                         "thread, 2 candidates and 1 play-out");
            Playouts(settings);
        } else if (command == "fit") {
            double ridge = 3000;
            std::vector<std::string> files;
            for (Arguments arguments(argc - 1, argv + 1); arguments.Next();) {
                if (arguments.Flag() == "--ridge")
                    ridge = std::stod(arguments.Value());
                else if (arguments.Flag().starts_with("--"))
                    arguments.Unknown();
                else
                    files.push_back(arguments.Flag());
            }
            if (files.empty())
                throw std::runtime_error("fit needs at least one play-outs file");
            Fit(ridge, files);
        } else {
            throw std::runtime_error("usage: expert-training playouts|fit ...");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "expert-training: %s\n", error.what());
        return 1;
    }
    return 0;
}

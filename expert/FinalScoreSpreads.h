#pragma once

#include <array>

#include "rules/PlayerScores.h"
#include "rules/RollRules.h"

namespace fivaro {

// A few cheap figures of a card that tell how far the expert's valuation of it
// is from what games on it reach: the valuation plays each column as if alone,
// so it misses the worth of choosing the column, and its learned part was fitted
// on the expert's own cards. Cards begun otherwise (by a person, or a weaker
// player) leave other cells open, other upper sections and "Fivaro!" cells, and
// their shortfall differs from an expert card's at the same stage.
struct CalibrationTerms {
    static constexpr int Count = 14;
    // In order: 1; the open cells of each column; what the valuation says the
    // card is still to gain (futureGain, CardValuation::FutureGain) and its
    // grand total now, in hundreds; the "Fivaro!" cells filled with 0; the
    // upper bonuses earned and out of reach; the categories open in two
    // columns or more; the "Fivaro!" cells open; the weights of the open cells
    // a bonus Fivaro can go in, in tens, and that once more when every
    // "Fivaro!" cell is filled; the points of the open cells that score all or
    // nothing, times their weights, in hundreds.
    static std::array<double, Count> Of(const TPlayerScores& card, double futureGain);
};

// How the grand totals reached lie around what the valuation makes of a card,
// learned at each stage of a game (cells filled, from none to all but one, and
// rolls made in the turn, 1 to 3) from the card's terms: games begun by weaker
// players or by the expert with some of its steps its second best, and played
// on by the expert, none of them a game the benchmark plays.
struct StageSpread {
    // Mean reached minus the valuation's expected final score: these weights
    // times the card's terms.
    std::array<double, CalibrationTerms::Count> shift{};
    // The 5th and 95th percentiles of reached minus shifted expectation, each
    // the weights times the card's terms: a card whose bonus Fivaros are
    // still to come can pass its expectation by far more than it can fall
    // short, and a card of poor play left with heavy cells spreads wider.
    std::array<double, CalibrationTerms::Count> low{};
    std::array<double, CalibrationTerms::Count> high{};
};

using FinalScoreSpreads = std::array<std::array<StageSpread, RollsPerTurn>, CellsPerCard>;

// A card's shift and range in points: reached minus expected, its mean and its
// 5th and 95th percentiles around that.
struct FinalScoreSpread {
    double shift = 0;
    double low = 0;
    double high = 0;
};

// The cells of the card that hold an entry: the stage the spreads go by.
int FilledCellCount(const TPlayerScores& card);

// The spread for a card `rollsMade` rolls (1 to 3) into its turn. With one
// cell open the valuation is exact (the entry ends the game), so nothing is
// shifted there, whatever the table says; a full card has no spread.
FinalScoreSpread SpreadOf(const FinalScoreSpreads& spreads, const TPlayerScores& card,
                          int rollsMade, double futureGain);

// The spreads measured for the expert's valuation.
const FinalScoreSpreads& MeasuredExpertSpreads();

} // namespace fivaro

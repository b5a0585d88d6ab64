#pragma once

#include <array>

#include "rules/PlayerScores.h"
#include "rules/RollRules.h"

namespace fivaro {

// How the grand totals that the expert's own games reach lie around what its
// valuation makes of the card, at each stage of a game: by the cells filled on
// the card (from none to all but one) and the rolls made in the turn (1 to 3).
// Measured by expert-bench --spreads over 100,000 seeded games, none of them a
// game the benchmark then plays.
struct FinalScoreSpread {
    // Mean reached minus the valuation's expected final score. The valuation
    // plays each column as if alone, so it misses the worth of choosing the
    // column, the more the more of the game remains.
    double shift = 0;
    // The 5th and 95th percentiles of reached minus shifted expectation.
    double low = 0;
    double high = 0;
};

using FinalScoreSpreads = std::array<std::array<FinalScoreSpread, RollsPerTurn>, CellsPerCard>;

// The spreads measured for the expert's valuation.
const FinalScoreSpreads& MeasuredExpertSpreads();

} // namespace fivaro

#pragma once

#include "rules/PlayerScores.h"

namespace fivaro {

// What the card's columns valued apart (ColumnsValuation) miss of the points it
// is still expected to gain: a sum of learned weights, one for each feature of
// the card that is on (CardFeatures). 0 for a full card.
//
// The weights come from play-outs of the expert's own games: at decisions
// taken from those games, the best few entries were each played to the end
// of the game several times on common dice, and the weights were fitted, by
// least squares with a ridge, to how much better or worse each entry did than
// the columns said, measured against the other entries of the same decision.
// Only those differences decide a step, so the weights carry no part of the
// mean: that comes from the measured spreads (FinalScoreSpreads.h).
// bench/ExpertTraining.cpp makes them; the README says how.
double LearnedCorrection(const TPlayerScores& card);

} // namespace fivaro

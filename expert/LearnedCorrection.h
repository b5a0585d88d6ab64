#pragma once

#include <span>

#include "rules/PlayerScores.h"

namespace fivaro {

// What the card's columns valued apart (ColumnsValuation) miss of the points it
// is still expected to gain: a sum of learned weights, one for each feature of
// the card that is on (CardFeatures). 0 for a full card.
//
// The weights are learned from the expert's own games, in rounds: at every
// turn, each of the best few entries of the roll is worth what the next turn
// is expected to bring after it, every roll of that turn searched exactly and
// the cards after it valued with the weights of the round before, and the
// weights are fitted to that by least squares with a ridge, each entry
// measured against the other entries of the same decision.
// Each round of that carries what the end of the game is worth one turn
// further back. Only the differences within a decision decide a step, so the
// weights carry no part of the mean: that comes from the measured spreads
// (FinalScoreSpreads.h).
// bench/ExpertTraining.cpp makes them; the README says how.
//
// The weights are one per feature, CardFeatures::Count of them.
double LearnedCorrection(const TPlayerScores& card, std::span<const float> weights);

// The weights the expert plays with (expert/CorrectionWeights.inc).
std::span<const float> BuiltInCorrectionWeights();

} // namespace fivaro

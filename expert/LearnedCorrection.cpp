/*
 * Sums the weights of the card's features that are on, taking them from the table compiled in here
 * or from another set the caller passes.
 */
#include "expert/LearnedCorrection.h"

#include <iterator>
#include <stdexcept>

#include "expert/CardFeatures.h"

namespace fivaro {
namespace {

constexpr float Weights[] = {
#include "expert/CorrectionWeights.inc"
};
// Checks only the count: weights in another feature order would still compile and give wrong
// corrections.
static_assert(std::size(Weights) == CardFeatures::Count,
              "the weights were fitted for another set of features");

} // namespace

std::span<const float> BuiltInCorrectionWeights() {
    return Weights;
}

double LearnedCorrection(const TPlayerScores& card, std::span<const float> weights) {
    if (weights.size() != CardFeatures::Count)
        throw std::invalid_argument("one correction weight per card feature");
    if (card.IsFull())
        return 0;
    const CardFeatures features(card);
    double correction = 0;
    for (int i = 0; i < features.OnCount(); ++i)
        correction += weights[static_cast<std::size_t>(features.On(i))];
    return correction;
}

} // namespace fivaro

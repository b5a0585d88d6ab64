#include "expert/LearnedCorrection.h"

#include <iterator>

#include "expert/CardFeatures.h"

namespace fivaro {
namespace {

constexpr float Weights[] = {
#include "expert/CorrectionWeights.inc"
};
static_assert(std::size(Weights) == CardFeatures::Count,
              "the weights were fitted for another set of features");

} // namespace

double LearnedCorrection(const TPlayerScores& card) {
    if (card.IsFull())
        return 0;
    const CardFeatures features(card);
    double correction = 0;
    for (int i = 0; i < features.OnCount(); ++i)
        correction += Weights[features.On(i)];
    return correction;
}

} // namespace fivaro

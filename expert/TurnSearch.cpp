#include "expert/TurnSearch.h"

#include <algorithm>
#include <stdexcept>

namespace fivaro {

void TurnSearch::Solve(const std::array<double, DiceHands::ThrowCount>& endValues, int rollsLeft) {
    if (rollsLeft < 0 || rollsLeft > MaxRollsLeft)
        throw std::invalid_argument("a turn has at most two rolls left after its first");
    const DiceHands& hands = DiceHands::Get();
    std::copy(endValues.begin(), endValues.end(), held_[0].begin() + DiceHands::FirstThrow);

    for (int rolls = 1; rolls <= rollsLeft; ++rolls) {
        std::array<double, DiceHands::Count>& kept = kept_[rolls - 1];
        const std::array<double, DiceHands::Count>& after = held_[rolls - 1];
        // Keeping all five dice is holding the throw for one roll less.
        for (int hand = DiceHands::Count - 1; hand >= DiceHands::FirstThrow; --hand)
            kept[hand] = after[hand];
        for (int hand = DiceHands::FirstThrow - 1; hand >= 0; --hand) {
            double sum = 0;
            for (int face = 1; face <= 6; ++face)
                sum += kept[hands.With(hand, face)];
            kept[hand] = sum / 6;
        }

        // The best keep within each hand, from the smaller hands upwards; for a
        // throw that is the best the player can do with it.
        std::array<double, DiceHands::Count>& best = held_[rolls];
        for (int hand = 0; hand < DiceHands::Count; ++hand) {
            double value = kept[hand];
            for (int face = 1; face <= 6; ++face)
                if (const int smaller = hands.Without(hand, face); smaller != DiceHands::None)
                    value = std::max(value, best[smaller]);
            best[hand] = value;
        }
    }
}

double TurnSearch::OpeningValue() const {
    const DiceHands& hands = DiceHands::Get();
    double value = 0;
    for (int hand = DiceHands::FirstThrow; hand < DiceHands::Count; ++hand)
        value += hands.Probability(hand) * held_[MaxRollsLeft][hand];
    return value;
}

} // namespace fivaro

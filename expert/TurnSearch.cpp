/*
 * Fills two sets of tables by working backwards from the end of a turn, one remaining roll at a
 * time. Each pass of Solve takes the held values for one roll less, averages them into the value
 * of each keep, then picks the best keep for each hand. OpeningValue reads the last table, so it
 * needs a Solve for two rolls first.
 */
#include "expert/TurnSearch.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace fivaro {

// Levels above rollsLeft are not touched, so they still hold what an earlier call left there.
void TurnSearch::Solve(const std::array<double, DiceHands::ThrowCount>& endValues, int rollsLeft) {
    if (rollsLeft < 0 || rollsLeft > MaxRollsLeft)
        throw std::invalid_argument("a turn has at most two rolls left after its first");
    const DiceHands& hands = DiceHands::Get();
    std::copy(endValues.begin(), endValues.end(), held_[0].begin() + DiceHands::FirstThrow);

    for (int rolls = 1; rolls <= rollsLeft; ++rolls) {
        std::array<double, DiceHands::Count>& kept = kept_[static_cast<std::size_t>(rolls - 1)];
        const std::array<double, DiceHands::Count>& after =
            held_[static_cast<std::size_t>(rolls - 1)];
        // Keeping all five dice is holding the throw for one roll less.
        for (std::size_t hand = DiceHands::FirstThrow; hand < DiceHands::Count; ++hand)
            kept[hand] = after[hand];
        // Runs downwards because a hand needs the six hands with one more die finished first. If
        // five of those are worth 0 and one 30, the keep is worth 5.
        for (int hand = DiceHands::FirstThrow - 1; hand >= 0; --hand) {
            double sum = 0;
            for (int face = 1; face <= 6; ++face)
                sum += kept[static_cast<std::size_t>(hands.With(hand, face))];
            kept[static_cast<std::size_t>(hand)] = sum / 6;
        }

        // The best keep within each hand, from the smaller hands upwards; for a
        // throw that is the best the player can do with it.
        std::array<double, DiceHands::Count>& best = held_[static_cast<std::size_t>(rolls)];
        // Removing one die at a time reaches all smaller keeps, since best[smaller] already covers
        // the hands within it. That is why this loop must run upwards.
        for (int hand = 0; hand < DiceHands::Count; ++hand) {
            const auto at = static_cast<std::size_t>(hand);
            double value = kept[at];
            for (int face = 1; face <= 6; ++face)
                if (const int smaller = hands.Without(hand, face); smaller != DiceHands::None)
                    value = std::max(value, best[static_cast<std::size_t>(smaller)]);
            best[at] = value;
        }
    }
}

double TurnSearch::OpeningValue() const {
    const DiceHands& hands = DiceHands::Get();
    double value = 0;
    for (int hand = DiceHands::FirstThrow; hand < DiceHands::Count; ++hand)
        value += hands.Probability(hand) * ThrowValue(hand, MaxRollsLeft);
    return value;
}

} // namespace fivaro

#pragma once

#include <array>
#include <cstddef>

#include "expert/DiceHands.h"

namespace fivaro {

// The exact search over the rolls that remain in one turn. Given what ending the
// turn with each of the 252 throws is worth, it finds what every throw is worth
// with one or two rolls still to make, and what keeping each hand and rolling the
// other dice is worth, always choosing the best keep afterwards.
//
// Keeping a hand of j dice and rolling the rest is worth the average, over the
// face of one more die, of keeping j + 1 dice: the rolled dice are independent,
// so rolling them one at a time changes nothing. That gives every keep value in
// six additions, instead of a sum over all outcomes of the rolled dice.
class TurnSearch {
public:
    static constexpr int MaxRollsLeft = 2;

    // endValues[t - DiceHands::FirstThrow]: the value of entering throw t now.
    // Solves for up to rollsLeft rolls still to make (0 to 2).
    void Solve(const std::array<double, DiceHands::ThrowCount>& endValues, int rollsLeft);

    // The value of holding the throw with this many rolls left (at most the
    // number solved for), the best of entering now and of every keep.
    double ThrowValue(int throwHand, int rollsLeft) const {
        return held_[static_cast<std::size_t>(rollsLeft)][static_cast<std::size_t>(throwHand)];
    }

    // The value of keeping the hand (at most five dice) and rolling the others,
    // when this roll is one of the rollsLeft (1 to the number solved for).
    double KeepValue(int hand, int rollsLeft) const {
        return kept_[static_cast<std::size_t>(rollsLeft - 1)][static_cast<std::size_t>(hand)];
    }

    // The value of the turn before its first roll, when solved for two rolls
    // left: rolling all five dice with three rolls to make.
    double OpeningValue() const;

private:
    std::array<std::array<double, DiceHands::Count>, MaxRollsLeft + 1> held_{};
    std::array<std::array<double, DiceHands::Count>, MaxRollsLeft> kept_{};
};

} // namespace fivaro

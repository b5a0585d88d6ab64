#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/CategoryScoring.h"

namespace fivaro {

// Every multiset of at most five dice, numbered once: a "hand". The dice a
// player keeps between rolls are a hand of up to four dice, a throw is a hand of
// five, and only the multiset matters to every rule, so the searches over a turn
// work on these 462 numbers instead of on the 7776 ordered throws.
//
// Hands are numbered by size: the empty hand is 0, then the six hands of one die,
// and so on, the 252 throws last. A search that adds dice walks the numbers
// downwards, one that removes dice walks them upwards.
class DiceHands {
public:
    static constexpr int Count = 462;
    static constexpr int ThrowCount = 252;
    static constexpr int FirstThrow = Count - ThrowCount;
    static constexpr int Empty = 0;
    static constexpr int None = -1;

    // The one set of tables, built on first use; it never changes afterwards,
    // so any number of threads may read it.
    static const DiceHands& Get();

    int Size(int hand) const { return size_[static_cast<std::size_t>(hand)]; }
    // How many dice of the hand show the face (1 to 6).
    int FaceCount(int hand, int face) const {
        return counts_[static_cast<std::size_t>(hand)][static_cast<std::size_t>(face)];
    }
    // The hand with one more die showing the face; None for a throw.
    int With(int hand, int face) const {
        return with_[static_cast<std::size_t>(hand)][static_cast<std::size_t>(face)];
    }
    // The hand with one die of that face taken out; None if it has none.
    int Without(int hand, int face) const {
        return without_[static_cast<std::size_t>(hand)][static_cast<std::size_t>(face)];
    }
    // The probability that five fresh dice make the throw.
    double Probability(int throwHand) const {
        return probability_[static_cast<std::size_t>(throwHand - FirstThrow)];
    }
    // The throw's faces in ascending order.
    const DiceFaces& Faces(int throwHand) const {
        return faces_[static_cast<std::size_t>(throwHand - FirstThrow)];
    }

    // What the throw scores in the category, from the rules' own CategoryScore.
    int Score(int throwHand, Category category) const {
        return scores_[static_cast<std::size_t>((throwHand - FirstThrow) * CategoryCount +
                                                static_cast<int>(category) - 1)];
    }

    // The hand of the given dice (up to five, in any order).
    int Of(const int* faces, int count) const;
    int Of(const DiceFaces& dice) const { return Of(dice.data(), static_cast<int>(dice.size())); }

    // The hands that the dice at the positions not rerolled make, one for each
    // of the 32 choices of positions to reroll (bit i set: die i rolls again);
    // choice 0 keeps everything.
    std::array<int, 32> Keeps(const DiceFaces& dice) const;

private:
    DiceHands();

    std::vector<std::array<std::int8_t, 7>> counts_;
    std::vector<std::int8_t> size_;
    std::vector<std::array<std::int16_t, 7>> with_;
    std::vector<std::array<std::int16_t, 7>> without_;
    std::vector<double> probability_;
    std::vector<DiceFaces> faces_;
    std::vector<std::int8_t> scores_;
    std::vector<std::int16_t> byKey_;
};

} // namespace fivaro

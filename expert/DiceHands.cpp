/*
 * Numbers the multisets of up to five dice and tabulates what a turn search asks of them, so that
 * the search works by array reads. The constructor lists the hands by size, maps a base 6 key of
 * each back to its number, and uses that map to link hands that differ by one die. Only then does
 * it work out the throws' probabilities, faces and scores. Of and Keeps turn real dice into hand
 * numbers through the same key map.
 */
#include "expert/DiceHands.h"

#include <stdexcept>

namespace fivaro {
namespace {

constexpr int SidesPerDie = 6;
constexpr int MaxDice = 5;

// A hand's counts read as a number in base 6: every count is 0 to 5.
std::size_t KeyOf(const std::array<std::int8_t, 7>& counts) {
    // Face 6 goes in first and ends as the highest digit, face 1 as the units: the hand 1, 1, 3
    // gets 2 + 0 * 6 + 1 * 36 = 38.
    std::size_t key = 0;
    for (std::size_t face = SidesPerDie; face >= 1; --face)
        key = key * SidesPerDie + static_cast<std::size_t>(counts[face]);
    return key;
}

// Gives 6^6 = 46656 keys, far more than there are hands; the keys no hand uses stay None in
// byKey_.
std::size_t KeySpace() {
    std::size_t space = 1;
    for (int face = 0; face < SidesPerDie; ++face)
        space *= SidesPerDie;
    return space;
}

void CollectHands(std::size_t face, std::array<std::int8_t, 7>& counts, int left,
                  std::vector<std::array<std::int8_t, 7>>& out) {
    // A branch that reaches the end with dice left over is dropped, so a hand is listed only at
    // its exact size.
    if (face > SidesPerDie) {
        if (left == 0)
            out.push_back(counts);
        return;
    }
    // Trying the largest count first settles the numbering within a size: the single dice 1 to 6
    // become hands 1 to 6.
    for (int n = left; n >= 0; --n) {
        counts[face] = static_cast<std::int8_t>(n);
        CollectHands(face + 1, counts, left - n, out);
    }
    counts[face] = 0;
}

} // namespace

const DiceHands& DiceHands::Get() {
    static const DiceHands hands;
    return hands;
}

DiceHands::DiceHands() : byKey_(KeySpace(), None) {
    // Going up by size puts 1 + 6 + 21 + 56 + 126 = 210 smaller hands before the throws, which is
    // what FirstThrow relies on.
    for (int size = 0; size <= MaxDice; ++size) {
        std::array<std::int8_t, 7> counts{};
        CollectHands(1, counts, size, counts_);
    }
    if (static_cast<int>(counts_.size()) != Count)
        throw std::logic_error("dice hands miscounted");

    size_.resize(Count);
    for (std::size_t hand = 0; hand < Count; ++hand) {
        int size = 0;
        for (std::size_t face = 1; face <= SidesPerDie; ++face)
            size += counts_[hand][face];
        size_[hand] = static_cast<std::int8_t>(size);
        byKey_[KeyOf(counts_[hand])] = static_cast<std::int16_t>(hand);
    }

    with_.resize(Count);
    without_.resize(Count);
    // This needs a pass of its own, because a hand's neighbour with one more die has a higher
    // number and must already be in byKey_.
    for (std::size_t hand = 0; hand < Count; ++hand) {
        with_[hand].fill(None);
        without_[hand].fill(None);
        for (std::size_t face = 1; face <= SidesPerDie; ++face) {
            std::array<std::int8_t, 7> other = counts_[hand];
            // A sixth die could push a count to 6, which would carry into the next digit and give
            // another hand's key.
            if (size_[hand] < MaxDice) {
                ++other[face];
                with_[hand][face] = byKey_[KeyOf(other)];
                --other[face];
            }
            if (other[face] > 0) {
                --other[face];
                without_[hand][face] = byKey_[KeyOf(other)];
            }
        }
    }

    const double orderedThrows = 6.0 * 6 * 6 * 6 * 6;
    // For 1, 1, 1, 2, 2 the orders are 120 / 6 / 2 = 10, so the probability is 10 / 7776. Score
    // finds its entry by the category's number, so AllCategories must run in that order here.
    for (std::size_t hand = FirstThrow; hand < Count; ++hand) {
        // 5! / (n1! ... n6!) orders of the same multiset.
        double orders = 120;
        DiceFaces faces{};
        std::size_t position = 0;
        for (int face = 1; face <= SidesPerDie; ++face) {
            const int count = counts_[hand][static_cast<std::size_t>(face)];
            for (int n = 2; n <= count; ++n)
                orders /= n;
            for (int n = 0; n < count; ++n)
                faces[position++] = face;
        }
        probability_.push_back(orders / orderedThrows);
        faces_.push_back(faces);
        for (Category category : AllCategories)
            scores_.push_back(static_cast<std::int8_t>(CategoryScore(category, faces)));
    }
}

// Both checks come before the counts are used as digits, so the key is that of a listed hand and
// the result is never None.
int DiceHands::Of(const int* faces, int count) const {
    if (count < 0 || count > MaxDice)
        throw std::invalid_argument("a hand holds at most five dice");
    std::array<std::int8_t, 7> counts{};
    for (int i = 0; i < count; ++i) {
        if (faces[i] < 1 || faces[i] > SidesPerDie)
            throw std::invalid_argument("a die shows 1 to 6");
        ++counts[static_cast<std::size_t>(faces[i])];
    }
    return byKey_[KeyOf(counts)];
}

// For dice 3, 3, 5, 1, 6 and choice 5 (bits 0 and 2) the hand kept is 3, 1, 6. Choice 31 keeps
// nothing and gives Empty. Equal dice make different choices yield the same hand, and the caller
// has to deal with such repeats.
std::array<int, 32> DiceHands::Keeps(const DiceFaces& dice) const {
    std::array<int, 32> keeps{};
    for (std::size_t reroll = 0; reroll < keeps.size(); ++reroll) {
        int kept[MaxDice];
        int count = 0;
        for (std::size_t i = 0; i < MaxDice; ++i)
            if (!(reroll & (1u << i)))
                kept[count++] = dice[i];
        keeps[reroll] = Of(kept, count);
    }
    return keeps;
}

} // namespace fivaro

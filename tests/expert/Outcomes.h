#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "rules/CategoryScoring.h"

// Brute force for the searches over a turn: every ordered outcome of rolling
// some dice again, one by one, with no shortcut through multisets.
namespace fivaro::testing {

// Calls visit(dice) for each of the 6^k ways the dice at the positions marked in
// `reroll` can land, the other dice left as they are.
template <typename Visit>
void ForEachOutcome(const DiceFaces& dice, const std::array<bool, 5>& reroll, Visit visit) {
    DiceFaces next = dice;
    const auto place = [&](auto& self, std::size_t position) -> void {
        if (position == 5) {
            visit(next);
            return;
        }
        if (!reroll[position]) {
            self(self, position + 1);
            return;
        }
        for (int face = 1; face <= 6; ++face) {
            next[position] = face;
            self(self, position + 1);
        }
    };
    place(place, 0);
}

// The positions of a reroll choice given as bits (bit i: die i rolls again).
inline std::array<bool, 5> RerollOf(int bits) {
    std::array<bool, 5> reroll{};
    for (std::size_t i = 0; i < reroll.size(); ++i)
        reroll[i] = (bits & (1 << i)) != 0;
    return reroll;
}

// A turn played to get the most out of the throw it ends with, found by trying
// every choice of dice to reroll against every ordered outcome. Answers are
// remembered by the sorted dice held or kept, which the order of dice cannot
// change; the search itself takes no shortcut.
class BruteTurn {
public:
    // end(dice): what ending the turn with these dice is worth.
    explicit BruteTurn(std::function<double(const DiceFaces&)> end) : end_(std::move(end)) {}

    // Before the first roll: all five dice roll, three rolls to make.
    double Opening() { return Average({}, RerollOf(31), 3); }

    // Holding these dice with this many rolls still to make (0 to 2).
    double Held(DiceFaces dice, int rollsLeft) {
        std::sort(dice.begin(), dice.end());
        double& known = held_[static_cast<std::size_t>(rollsLeft)][Code(dice)];
        if (!std::isnan(known))
            return known;
        double best = end_(dice);
        if (rollsLeft > 0)
            for (int bits = 1; bits < 32; ++bits)
                best = std::max(best, Average(dice, RerollOf(bits), rollsLeft));
        return known = best;
    }

    // Rolling the marked dice again as one of rollsLeft rolls (1 to 3).
    double Average(const DiceFaces& dice, const std::array<bool, 5>& reroll, int rollsLeft) {
        DiceFaces kept{};
        for (std::size_t i = 0; i < kept.size(); ++i)
            kept[i] = reroll[i] ? 0 : dice[i];
        std::sort(kept.begin(), kept.end());
        double& known = kept_[static_cast<std::size_t>(rollsLeft)][Code(kept)];
        if (!std::isnan(known))
            return known;
        double sum = 0;
        int outcomes = 0;
        ForEachOutcome(dice, reroll, [&](const DiceFaces& next) {
            sum += Held(next, rollsLeft - 1);
            ++outcomes;
        });
        return known = sum / outcomes;
    }

private:
    static std::size_t Code(const DiceFaces& sorted) {
        std::size_t code = 0;
        for (int die : sorted)
            code = code * 7 + static_cast<std::size_t>(die);
        return code;
    }

    std::function<double(const DiceFaces&)> end_;
    // Indexed by rolls left and the dice read as a number in base 7 (0: no die).
    static constexpr int Codes = 7 * 7 * 7 * 7 * 7;
    using Known = std::vector<double>;
    std::array<Known, 3> held_{Known(Codes, NAN), Known(Codes, NAN), Known(Codes, NAN)};
    std::array<Known, 4> kept_{Known(Codes, NAN), Known(Codes, NAN), Known(Codes, NAN),
                               Known(Codes, NAN)};
};

} // namespace fivaro::testing

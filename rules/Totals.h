#pragma once

#include <cstdint>

#include "rules/PlayerScores.h"

namespace fivaro {

// Everything on a card that is derived from its entries. The per-column fields
// are indexed by column number minus one, like the card's own triples.
struct CardTotals {
    Triple USTotal{};     // upper section, filled cells only
    Triple Bonus{};       // 35 once the upper section reaches 63
    Triple USGTotal{};    // USTotal + Bonus
    Triple LSTotal{};     // lower section, filled cells only
    Triple USTotalXfer{}; // USGTotal carried down to the lower section
    Triple ULSTotal{};    // USTotalXfer + LSTotal
    Triple ComboTotal{};  // ULSTotal weighted by the column
    Triple BonusFV{};     // 100 x column for every filled, marked cell
    std::int16_t GrandTotal = 0;

    friend bool operator==(const CardTotals&, const CardTotals&) = default;
};

inline constexpr int UpperBonusThreshold = 63;
inline constexpr int UpperBonus = 35;
inline constexpr int BonusFivaroPerWeight = 100;

// Computes the card's totals and stores the grand total in its TotalScore.
CardTotals ComputeTotals(TPlayerScores& card);

} // namespace fivaro

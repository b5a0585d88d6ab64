#pragma once

#include <cstdint>

#include "rules/PlayerScores.h"

namespace fivaro::testing {

// A card with every "Fivaro!" cell filled, so that five alike earn a bonus.
inline TPlayerScores FivarosFilled(std::int16_t score = 0) {
    TPlayerScores card = NewPlayerCard("Ann");
    card.Fv = {score, score, score};
    return card;
}

} // namespace fivaro::testing

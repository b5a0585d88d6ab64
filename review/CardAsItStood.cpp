/*
 * Plays a player's first turns onto a new card and totals it.
 */
#include "review/CardAsItStood.h"

#include <algorithm>

#include "rules/CategoryScoring.h"
#include "rules/Totals.h"

namespace fivaro {

TPlayerScores CardAsItStood(const PlayedTurns& turns, int turn) {
    TPlayerScores card = NewPlayerCard("");
    // A negative turn plays nothing, and turn 9 of 5 plays all 5. Each turn played must hold a
    // roll, as its last faces are entered.
    const auto played = std::min(turns.size(), static_cast<std::size_t>(std::max(turn, 0)));
    for (std::size_t t = 0; t < played; ++t)
        EnterRoll(card, turns[t].category, turns[t].column, turns[t].rolls.back().faces);
    ComputeTotals(card);
    return card;
}

} // namespace fivaro

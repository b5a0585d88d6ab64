/*
 * Turns the flat list of standing entries into one list of turns per seat, copying cell, dice and
 * faces out of the actions that each entry names by index.
 */
#include "records/PlayedTurns.h"

#include "records/StandingEntries.h"

namespace fivaro {

std::vector<PlayedTurns> PlayedTurnsOf(const RecordedGame& game) {
    std::vector<PlayedTurns> seats(game.seats.size());
    for (const StandingEntry& entry : StandingEntries(game)) {
        const RecordedAction& entered = game.actions[entry.entry];
        // The seat needs no range check: StandingEntries skips actions of seats the game lacks.
        PlayedTurn& turn = seats[static_cast<std::size_t>(entry.seat)].emplace_back();
        turn.category = entered.category;
        turn.column = entered.column;
        for (std::size_t roll : entry.rolls)
            turn.rolls.push_back({game.actions[roll].rolled, game.actions[roll].faces});
    }
    return seats;
}

} // namespace fivaro

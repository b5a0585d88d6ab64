/*
 * Walks the record once, keeping for each seat its pending rolls and filled cells. Rolls gather
 * until an entry claims them, and an undo reverses that step, so what is left in the list at the
 * end is what stands.
 */
#include "records/StandingEntries.h"

#include <array>
#include <utility>

#include "rules/PlayerScores.h"

namespace fivaro {

std::vector<StandingEntry> StandingEntries(const RecordedGame& game) {
    struct Seat {
        // The rolls of the turn in progress.
        std::vector<std::size_t> rolls;
        std::array<bool, CellsPerCard> filled{};
    };
    // Category and column count from 1, so 1 and 1 give index 0, and category 2 with column 1
    // gives ColumnCount.
    const auto cell = [](const RecordedAction& action) {
        return static_cast<std::size_t>((static_cast<int>(action.category) - 1) * ColumnCount +
                                        static_cast<int>(action.column) - 1);
    };
    std::vector<Seat> seats(game.seats.size());
    std::vector<StandingEntry> standing;
    for (std::size_t index = 0; index < game.actions.size(); ++index) {
        const RecordedAction& action = game.actions[index];
        if (action.seat < 0 || action.seat >= static_cast<int>(seats.size()))
            continue;
        Seat& seat = seats[static_cast<std::size_t>(action.seat)];
        switch (action.kind) {
        case ActionKind::Options:
            break;
        case ActionKind::Roll:
            seat.rolls.push_back(index);
            break;
        case ActionKind::Entry:
            // A refused entry leaves the pending rolls where they are, for the seat's next entry.
            if (seat.filled[cell(action)])
                break;
            seat.filled[cell(action)] = true;
            standing.push_back({action.seat, index, std::exchange(seat.rolls, {})});
            break;
        case ActionKind::Undo:
            // Only the newest standing entry can go, and only by its own seat; another undo
            // changes nothing.
            if (!standing.empty() && standing.back().seat == action.seat) {
                seat.filled[cell(game.actions[standing.back().entry])] = false;
                // The rolls made since the entry, if any, follow those of its turn.
                std::vector<std::size_t> rolls = std::move(standing.back().rolls);
                // Rolls 0 and 1, entered by action 2, and a later roll 3 become 0, 1, 3.
                rolls.insert(rolls.end(), seat.rolls.begin(), seat.rolls.end());
                seat.rolls = std::move(rolls);
                standing.pop_back();
            }
            break;
        }
    }
    return standing;
}

} // namespace fivaro

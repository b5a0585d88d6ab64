/*
 * Rebuilds the cards of a recorded game by entering the faces of each standing entry through the
 * rules, then totals them and works out whose turn it is.
 */
#include "records/Replay.h"

#include <string>

#include "records/StandingEntries.h"
#include "rules/CategoryScoring.h"
#include "rules/Totals.h"

namespace fivaro {

ReplayedGame Replay(const RecordedGame& game) {
    ReplayedGame replayed;
    for (const RecordedSeat& seat : game.seats)
        replayed.cards.push_back(NewPlayerCard(seat.name.toStdString()));
    // With no seats the remainder taken below would divide by zero.
    if (replayed.cards.empty())
        return replayed;

    for (const RecordedAction& action : game.actions)
        if (action.kind == ActionKind::Options)
            replayed.options = action.options;
    // Its size also gives the seat to play: 7 entries among 3 seats give 7 % 3 = 1, the second
    // seat.
    const std::vector<StandingEntry> standing = StandingEntries(game);
    for (const StandingEntry& entry : standing) {
        const RecordedAction& action = game.actions[entry.entry];
        EnterRoll(replayed.cards[static_cast<std::size_t>(entry.seat)], action.category,
                  action.column, action.faces);
    }
    for (TPlayerScores& card : replayed.cards)
        ComputeTotals(card);
    // Every turn ends with one entry, in turn order.
    replayed.current = static_cast<int>(standing.size()) % static_cast<int>(replayed.cards.size());
    return replayed;
}

} // namespace fivaro

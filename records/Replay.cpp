#include "records/Replay.h"

#include <string>

#include "rules/CategoryScoring.h"
#include "rules/Totals.h"

namespace fivaro {

ReplayedGame Replay(const RecordedGame& game) {
    ReplayedGame replayed;
    for (const RecordedSeat& seat : game.seats)
        replayed.cards.push_back(NewPlayerCard(seat.name.toStdString()));
    if (replayed.cards.empty())
        return replayed;

    // The entries that stand, each with the card as it was before it, so that
    // an undo puts back exactly what the entry changed, the marks included.
    struct Standing {
        int seat;
        TPlayerScores before;
    };
    std::vector<Standing> standing;
    const int seats = static_cast<int>(replayed.cards.size());
    for (const RecordedAction& action : game.actions) {
        const bool seated = action.seat >= 0 && action.seat < seats;
        switch (action.kind) {
        case ActionKind::Options:
            replayed.options = action.options;
            break;
        case ActionKind::Roll:
            break;
        case ActionKind::Entry: {
            if (!seated)
                break;
            TPlayerScores& card = replayed.cards[static_cast<std::size_t>(action.seat)];
            if (!card.IsEmpty(action.category, action.column))
                break;
            standing.push_back({action.seat, card});
            EnterRoll(card, action.category, action.column, action.faces);
            break;
        }
        case ActionKind::Undo:
            if (!standing.empty() && standing.back().seat == action.seat) {
                replayed.cards[static_cast<std::size_t>(action.seat)] = standing.back().before;
                standing.pop_back();
            }
            break;
        }
    }
    for (TPlayerScores& card : replayed.cards)
        ComputeTotals(card);
    // Every turn ends with one entry, in turn order.
    replayed.current = static_cast<int>(standing.size()) % seats;
    return replayed;
}

} // namespace fivaro

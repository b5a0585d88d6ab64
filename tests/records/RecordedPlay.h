/*
 * Plays a complete game with faces from the given generator, stores it through GameRecords as it
 * goes, and returns the same actions and totals for comparison with what the records give back. A
 * game begins with BeginGame, goes on with an Append for each further action, and ends with
 * Finish, which takes the last entry together with the totals. Scores are kept on cards of the
 * helper's own, so the expected totals do not depend on reading the records.
 */
#pragma once

#include <QDateTime>

#include <optional>
#include <vector>

#include "expert/ComputerPlayers.h"
#include "records/GameRecords.h"
#include "rules/CategoryScoring.h"
#include "rules/FaceGenerator.h"
#include "rules/Totals.h"

namespace fivaro::testing {

// A game played by the rules alone and recorded action by action, as the
// game records it: what the test expects to read back.
struct PlayedGame {
    qint64 id = 0;
    // Begins with the options action, for which no Append is made because BeginGame receives those
    // options.
    std::vector<RecordedAction> actions;
    std::vector<int> totals;
};

// Every seat plays its turns as the easy computer does. In a game of one
// seat every seventh entry is taken back and made again, and the selection
// mode changes once in every game. Nothing when the records refuse a write.
inline std::optional<PlayedGame> PlayRecordedGame(GameRecords& records, FaceGenerator& faces,
                                                  const std::vector<RecordedSeat>& seats) {
    PlayedGame played;
    const Options options{.computerOpponents = 1, .computerStrength = Strength::Easy};
    const QDateTime started = QDateTime::currentDateTime();
    const std::optional<qint64> id = records.BeginGame(seats, options, started);
    if (!id)
        return std::nullopt;
    played.id = *id;
    played.actions.push_back({.options = options, .at = started});
    const auto store = [&](RecordedAction action) {
        // The time is set before the action is copied, so the expected list and the records get
        // the same one.
        action.at = QDateTime::currentDateTime();
        played.actions.push_back(action);
        return records.Append(played.id, action);
    };

    std::vector<TPlayerScores> cards;
    for (const RecordedSeat& seat : seats)
        cards.push_back(NewPlayerCard(seat.name.toStdString()));
    int entries = 0;
    for (int turn = 0; turn < CellsPerCard; ++turn)
        for (int seat = 0; seat < static_cast<int>(seats.size()); ++seat) {
            TPlayerScores& card = cards[static_cast<std::size_t>(seat)];
            DiceFaces dice{};
            std::array<bool, DiceCount> rolling{true, true, true, true, true};
            // The first pass throws five dice and later passes those named in step.reroll. The
            // loop has no bound of its own; it ends when ComputerStep, told the number of rolls so
            // far, chooses a cell.
            for (int rolls = 1;; ++rolls) {
                for (std::size_t die = 0; die < dice.size(); ++die)
                    if (rolling[die])
                        dice[die] = faces.NextFace();
                if (!store(
                        {.kind = ActionKind::Roll, .seat = seat, .rolled = rolling, .faces = dice}))
                    return std::nullopt;
                const ExpertStep step = ComputerStep(Strength::Easy, card, dice, rolls);
                if (step.kind == ExpertStep::Reroll) {
                    rolling = step.reroll;
                    continue;
                }
                RecordedAction entry{.kind = ActionKind::Entry,
                                     .seat = seat,
                                     .faces = dice,
                                     .category = step.category,
                                     .column = step.column};
                // With one seat the 7th, 14th and later multiples are made twice. The last turn is
                // left out, since the closing entry must go through Finish. The trial is scored on
                // a copy, so the real card still has the cell free when the entry is repeated
                // below.
                if (seats.size() == 1 && ++entries % 7 == 0 && turn + 1 < CellsPerCard) {
                    TPlayerScores tried = card;
                    entry.score = EnterRoll(tried, step.category, step.column, dice);
                    if (!store(entry) || !store({.kind = ActionKind::Undo, .seat = seat}))
                        return std::nullopt;
                }
                entry.score = EnterRoll(card, step.category, step.column, dice);
                const bool last =
                    turn + 1 == CellsPerCard && seat + 1 == static_cast<int>(seats.size());
                if (!last) {
                    if (!store(entry))
                        return std::nullopt;
                    break;
                }
                // The closing entry is not passed to store: Finish records it with the totals, so
                // it is stamped and added to the expected list here.
                for (TPlayerScores& each : cards)
                    played.totals.push_back(ComputeTotals(each).GrandTotal);
                entry.at = QDateTime::currentDateTime();
                played.actions.push_back(entry);
                if (!records.Finish(played.id, entry, played.totals, entry.at))
                    return std::nullopt;
                break;
            }
            // Comes after seat 0's entry in the middle turn, before another seat plays.
            if (turn == CellsPerCard / 2 && seat == 0) {
                Options changed = options;
                changed.selection = ModeChecked::KeepSelected;
                if (!store({.options = changed}))
                    return std::nullopt;
            }
        }
    return played;
}

} // namespace fivaro::testing

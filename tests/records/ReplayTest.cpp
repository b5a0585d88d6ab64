/*
 * Checks that Replay turns a recorded list of actions back into each player's card, the seat whose
 * turn it is and the options in force. Each case lists its seats, its actions and just the cells
 * that should be filled. The test builds the expected cards from those cells through the same
 * NewPlayerCard and ComputeTotals that the rules provide, then compares whole cards, so a stray
 * cell or a wrong total fails as well.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "records/Replay.h"
#include "rules/CategoryScoring.h"
#include "rules/Totals.h"

using namespace fivaro;

namespace {

// Flags all five dice as thrown, which makes it fit for the first roll of a turn and not for a
// partial reroll.
RecordedAction Roll(int seat, const DiceFaces& faces) {
    return {.kind = ActionKind::Roll,
            .seat = seat,
            .rolled = {true, true, true, true, true},
            .faces = faces};
}

// The score is what the record claims; it may differ from what the faces are worth, and the last
// case relies on that.
RecordedAction Entry(int seat, const DiceFaces& faces, Category category, Column column,
                     int score) {
    return {.kind = ActionKind::Entry,
            .seat = seat,
            .faces = faces,
            .category = category,
            .column = column,
            .score = score};
}

TEST(Replay, EntriesThatStandMakeTheCardsAndTellWhoseTurnItIs) {
    const Options keep{.selection = ModeChecked::KeepSelected};
    struct Case {
        const char* what;
        std::vector<RecordedSeat> seats;
        // These leave out the opening options action, which the loop puts in front of every case.
        std::vector<RecordedAction> actions;
        // The cells filled, seat by seat: category, column and score.
        std::vector<std::vector<std::tuple<Category, Column, int>>> cells;
        int current;
        ModeChecked selection = ModeChecked::RollSelected;
    };
    const std::vector<Case> cases{
        {"no entry yet", {{"Ann", {}}, {"Bob", {}}}, {Roll(0, {6, 6, 6, 6, 6})}, {{}, {}}, 0},
        {"one round and a roll of the next",
         {{"Ann", {}}, {"Bob", {}}},
         {Roll(0, {6, 6, 6, 2, 1}), Entry(0, {6, 6, 6, 2, 1}, Category::Sixes, Column::Single, 18),
          Roll(1, {1, 2, 3, 4, 5}),
          Entry(1, {1, 2, 3, 4, 5}, Category::LargeStraight, Column::Triple, 40),
          Roll(0, {3, 3, 3, 3, 3})},
         {{{Category::Sixes, Column::Single, 18}}, {{Category::LargeStraight, Column::Triple, 40}}},
         0},
        {"an entry taken back and made elsewhere",
         {{"Ann", {}}},
         {Roll(0, {5, 5, 5, 5, 5}),
          Entry(0, {5, 5, 5, 5, 5}, Category::Fives, Column::Double, 25),
          {.kind = ActionKind::Undo, .seat = 0},
          Entry(0, {5, 5, 5, 5, 5}, Category::Fivaro, Column::Single, 50),
          {.options = keep}},
         {{{Category::Fivaro, Column::Single, 50}}},
         0,
         ModeChecked::KeepSelected},
        {"the rules score an entry, not the record",
         {{"Ann", {}}, {"Bob", {}}, {"Cid", {}}},
         {Roll(0, {2, 2, 4, 4, 4}),
          Entry(0, {2, 2, 4, 4, 4}, Category::FullHouse, Column::Single, 0)},
         {{{Category::FullHouse, Column::Single, 25}}, {}, {}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedGame game{.seats = c.seats, .actions = c.actions};
        // The default options go first, so an options action later in a case has to override them:
        // the third case ends with KeepSelected.
        game.actions.insert(game.actions.begin(), RecordedAction{.options = Options{}});
        const ReplayedGame replayed = Replay(game);
        ASSERT_EQ(replayed.cards.size(), c.seats.size());
        for (std::size_t seat = 0; seat < c.seats.size(); ++seat) {
            TPlayerScores expected = NewPlayerCard(c.seats[seat].name.toStdString());
            // Needs one list of cells for each seat, even an empty one, since it is indexed by
            // seat.
            for (const auto& [category, column, score] : c.cells[seat])
                expected.Score(category, column) = static_cast<std::int16_t>(score);
            ComputeTotals(expected);
            EXPECT_EQ(replayed.cards[seat], expected) << "seat " << seat;
        }
        // An entry passes the turn on and a roll does not: after Ann's and Bob's entries and Ann's
        // next roll, seat 0 is still to play.
        EXPECT_EQ(replayed.current, c.current);
        EXPECT_EQ(replayed.options.selection, c.selection);
    }
}

} // namespace

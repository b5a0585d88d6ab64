/*
 * Feeds hand-written action lists to PlayedTurnsOf and checks the turns it makes of them, seat by
 * seat. A turn gathers the rolls up to an entry; an undo of the last entry opens that turn again
 * with its rolls, so a later entry closes it anew. The first test covers this with a table of
 * cases, and the second checks that a reroll also keeps the mask of dice thrown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "records/PlayedTurns.h"
#include "tests/support/RecordedActions.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

// A turn as the cases write it: the cell and the faces of each roll.
struct Turn {
    Category category;
    Column column;
    std::vector<DiceFaces> rolls;
};

TEST(PlayedTurns, EachSeatHasTheTurnsThatStandWithTheirRolls) {
    // Marks the fourth and fifth dice as thrown, so 6 6 6 2 1 can become 6 6 6 6 3 with the three
    // sixes kept.
    const std::array<bool, DiceCount> lastTwo{false, false, false, true, true};
    struct Case {
        const char* what;
        std::vector<RecordedAction> actions;
        // One list for each seat, in seat order; its length also sets the number of seats in the
        // game.
        std::vector<std::vector<Turn>> seats;
    };
    // In the third case the undo of Aces reopens the turn with 1 1 2 3 4 in it, the next roll adds
    // 1 1 2 6 6, and Chance closes it with both. In the fifth, seat 1 has entered since, so seat
    // 0's undo changes neither seat's turns.
    const std::vector<Case> cases{
        {"turns of two seats, with rerolls",
         {RolledAction(0, {6, 6, 6, 2, 1}), RolledAction(0, {6, 6, 6, 6, 3}, lastTwo),
          EntryAction(0, {6, 6, 6, 6, 3}, Category::Sixes, Column::Single),
          RolledAction(1, {1, 2, 3, 4, 5}),
          EntryAction(1, {1, 2, 3, 4, 5}, Category::LargeStraight, Column::Triple)},
         {{{Category::Sixes, Column::Single, {{6, 6, 6, 2, 1}, {6, 6, 6, 6, 3}}}},
          {{Category::LargeStraight, Column::Triple, {{1, 2, 3, 4, 5}}}}}},
        {"an entry taken back and made elsewhere keeps the turn's rolls",
         {RolledAction(0, {5, 5, 5, 5, 5}),
          EntryAction(0, {5, 5, 5, 5, 5}, Category::Fives, Column::Double), UndoAction(0),
          EntryAction(0, {5, 5, 5, 5, 5}, Category::Fivaro, Column::Single)},
         {{{Category::Fivaro, Column::Single, {{5, 5, 5, 5, 5}}}}}},
        {"a turn taken back goes on with the rolls after the undo",
         {RolledAction(0, {1, 1, 2, 3, 4}),
          EntryAction(0, {1, 1, 2, 3, 4}, Category::Aces, Column::Single), UndoAction(0),
          RolledAction(0, {1, 1, 2, 6, 6}, lastTwo),
          EntryAction(0, {1, 1, 2, 6, 6}, Category::Chance, Column::Triple)},
         {{{Category::Chance, Column::Triple, {{1, 1, 2, 3, 4}, {1, 1, 2, 6, 6}}}}}},
        {"the cell freed by an undo can be entered again",
         {RolledAction(0, {2, 2, 2, 4, 4}),
          EntryAction(0, {2, 2, 2, 4, 4}, Category::Twos, Column::Single), UndoAction(0),
          EntryAction(0, {2, 2, 2, 4, 4}, Category::Twos, Column::Single)},
         {{{Category::Twos, Column::Single, {{2, 2, 2, 4, 4}}}}}},
        {"an undo of a seat whose entry is not the last takes nothing back",
         {RolledAction(0, {3, 3, 3, 1, 2}),
          EntryAction(0, {3, 3, 3, 1, 2}, Category::Threes, Column::Single),
          RolledAction(1, {4, 4, 1, 2, 3}),
          EntryAction(1, {4, 4, 1, 2, 3}, Category::Fours, Column::Double), UndoAction(0)},
         {{{Category::Threes, Column::Single, {{3, 3, 3, 1, 2}}}},
          {{Category::Fours, Column::Double, {{4, 4, 1, 2, 3}}}}}},
        {"a turn in progress is left out",
         {RolledAction(0, {1, 2, 3, 4, 6}),
          EntryAction(0, {1, 2, 3, 4, 6}, Category::Chance, Column::Double),
          RolledAction(0, {2, 2, 2, 2, 5})},
         {{{Category::Chance, Column::Double, {{1, 2, 3, 4, 6}}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedGame game;
        game.seats.resize(c.seats.size());
        game.actions = c.actions;
        // A recorded game opens with its options, as the list kept by PlayRecordedGame does; this
        // action must not be taken for part of a turn.
        game.actions.insert(game.actions.begin(), RecordedAction{.options = Options{}});
        const std::vector<PlayedTurns> played = PlayedTurnsOf(game);
        // The sizes are asserted before the indexing below, where a missing seat, turn or roll
        // would read past the end of a vector.
        ASSERT_EQ(played.size(), c.seats.size());
        for (std::size_t seat = 0; seat < c.seats.size(); ++seat) {
            SCOPED_TRACE(::testing::Message() << "seat " << seat);
            ASSERT_EQ(played[seat].size(), c.seats[seat].size());
            for (std::size_t t = 0; t < played[seat].size(); ++t) {
                const Turn& expected = c.seats[seat][t];
                const PlayedTurn& turn = played[seat][t];
                EXPECT_EQ(turn.category, expected.category) << "turn " << t;
                EXPECT_EQ(turn.column, expected.column) << "turn " << t;
                ASSERT_EQ(turn.rolls.size(), expected.rolls.size()) << "turn " << t;
                for (std::size_t r = 0; r < turn.rolls.size(); ++r)
                    EXPECT_EQ(turn.rolls[r].faces, expected.rolls[r]) << "turn " << t;
            }
        }
    }
}

// A later roll keeps which dice rolled, which the review checks the faces by.
TEST(PlayedTurns, ARerollKeepsTheDiceThatRolled) {
    const std::array<bool, DiceCount> lastTwo{false, false, false, true, true};
    RecordedGame game;
    game.seats.resize(1);
    game.actions = {RolledAction(0, {6, 6, 6, 2, 1}), RolledAction(0, {6, 6, 6, 5, 5}, lastTwo),
                    EntryAction(0, {6, 6, 6, 5, 5}, Category::FullHouse, Column::Double)};
    const std::vector<PlayedTurns> played = PlayedTurnsOf(game);
    ASSERT_EQ(played.size(), 1u);
    ASSERT_EQ(played[0].size(), 1u);
    ASSERT_EQ(played[0][0].rolls.size(), 2u);
    // The second roll must carry the mask, with the first three dice false, and not just the new
    // faces 6 6 6 5 5.
    EXPECT_EQ(played[0][0].rolls[1].rolled, lastTwo);
}

} // namespace

/*
 * Checks when Undo is offered and what it restores. An entry by a player alone stands at once and
 * can be taken back with the command, while with several players a question follows the entry and
 * No takes it back. The tests compare a snapshot of the scene from before the entry with the one
 * after it is undone, and then play on from there to show that the dice, the rolls and the cells
 * are usable again.
 */
#include <functional>

#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

class Undo : public MainWindowTest {
protected:
    bool UndoEnabled() const { return Action("Undo1").isEnabled(); }
};

TEST_F(Undo, IsOfferedFromAnEntryUntilTheNextRollItsOwnUseOrANewGame) {
    struct Moment {
        const char* what;
        std::function<void()> act;
        bool enabled;
    };
    // The moments run in order on one window, each starting from what the last one left. "Entry
    // written again" needs no new roll, because the undo before it has brought the old one back.
    // From the game with two players on, a confirmed entry offers no undo, but one answered with
    // No does.
    const Moment moments[] = {
        {"window created", [&] { CreateWindow(); }, false},
        {"game started", [&] { StartGameWith({"Ann"}); }, false},
        {"entry written",
         [&] {
             PlayTurn("Chance1", {1, 2, 3, 4, 5});
         },
         true},
        {"entry taken back", [&] { Trigger("Undo1"); }, false},
        {"entry written again", [&] { DoubleClick("Chance1"); }, true},
        {"rolled", [&] { Roll(); }, false},
        {"entry written", [&] { DoubleClick("Chance2"); }, true},
        {"new game, same players",
         [&] {
             boxes.Answer(true);
             Trigger("NewGame1");
         },
         false},
        {"entry written",
         [&] {
             PlayTurn("Chance1", {1, 2, 3, 4, 5});
         },
         true},
        {"new game, new players",
         [&] {
             boxes.Answer(false);
             dialogs.Then([](QDialog& dialog) { EnterPlayers(dialog, {"Ann", "Bob"}); });
             Trigger("NewGame1");
         },
         false},
        {"entry confirmed",
         [&] {
             PlayTurn("Chance1", {1, 2, 3, 4, 5});
         },
         false},
        {"entry answered No",
         [&] {
             Roll();
             boxes.Answer(false);
             DoubleClick("Chance1");
         },
         true},
        {"roll refused",
         [&] {
             // The No above left the turn open, so this is its second roll, with no die marked.
             // Even a refused roll withdraws the undo. Clearing first removes the text of the
             // entry's question.
             boxes.Clear();
             Roll();
             EXPECT_EQ(boxes.Texts(), QStringList{NoDiceSelectedText});
         },
         false},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        moment.act();
        EXPECT_EQ(UndoEnabled(), moment.enabled);
    }
}

TEST_F(Undo, ReopensTheTurnWithTheRollsThatWereLeft) {
    StartGameWith({"Ann"});
    PlayTurn("Ones1", {1, 1, 1, 2, 3});
    Roll();
    // A second roll needs a marked die. It leaves the turn two rolls in, which is the state the
    // undo must bring back.
    ClickDie(1);
    Roll();
    const auto before = Scene();
    ASSERT_EQ(Tabs().tabText(0), "Ann (3)");

    // Marked after the snapshot was taken, so this mark must not show in the scene after the undo.
    ClickDie(2);
    DoubleClick("Chance1");
    ASSERT_NE(Text("Chance1"), "");
    ASSERT_NE(Tabs().tabText(0), "Ann (3)");

    // The caption and the current player show the total the undo brings back.
    Trigger("Undo1");
    EXPECT_EQ(Scene(), before);
    EXPECT_EQ(Tabs().tabText(0), "Ann (3)");
    EXPECT_EQ(Text("txtCurrentPlayer"), "Ann (3)");
    EXPECT_FALSE(UndoEnabled());

    // The command is disabled by now, so triggering it again must not reach back to the earlier
    // Ones entry.
    Trigger("Undo1");
    EXPECT_EQ(Scene(), before);
}

TEST_F(Undo, AfterTheThirdRollTheRollButtonIsDisabledAgain) {
    StartGameWith({"Ann"});
    for (int roll = 1; roll <= 3; ++roll) {
        Roll();
        ClickDie(1);
    }
    SetFaces({6, 5, 4, 3, 3});
    DoubleClick("Chance1");
    // The entry has started a new turn and enabled the button, so the undo has to disable it
    // again.
    ASSERT_TRUE(RollButton().isEnabled());

    Trigger("Undo1");
    EXPECT_FALSE(RollButton().isEnabled());
    EXPECT_EQ(RollButton().text(), "&Roll #3")
        << "the disabled button keeps the third roll's caption";
    EXPECT_EQ(window->Rolls(), 3);
    DoubleClick("Chance2");
    // 6+5+4+3+3 is 21, so the faces came back too and can be entered in another cell without a
    // roll.
    EXPECT_EQ(Text("Chance2"), "21");
}

TEST_F(Undo, ABonusFivaroTakenBackLeavesTheCellOpenAndUnmarked) {
    struct Case {
        const char* what;
        QStringList names;
    };
    const Case cases[] = {
        {"by Undo", {"Ann"}},
        {"by No", {"Ann", "Bob"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        StartGameWith(c.names);
        // The bonus needs a full Fivaro! row, so each player fills all three of its cells with
        // five threes first.
        for (int column = 1; column <= 3; ++column)
            for (int player = 0; player < c.names.size(); ++player)
                PlayTurn(QString("Fv%1").arg(column), {3, 3, 3, 3, 3});

        Roll();
        SetFaces({5, 5, 5, 5, 5});
        if (c.names.size() > 1)
            boxes.Answer(false);
        DoubleClick("Fives1");
        if (c.names.size() == 1) {
            ASSERT_EQ(Text("BonusFV1"), "100");
            Trigger("Undo1");
        }
        EXPECT_EQ(Text("Fives1"), "");
        EXPECT_EQ(Text("BonusFV1"), "0");

        // Three fives in the same cell must give a plain 15 in black. A bonus or a mark left over
        // from the entry taken back would show here.
        SetFaces({5, 5, 5, 1, 2});
        if (c.names.size() > 1)
            boxes.Answer(true);
        DoubleClick("Fives1");
        // With two players the confirmed entry has brought Bob's card into view, so Ann's is
        // selected again. For one player it is on view already.
        SelectTab(0);
        EXPECT_EQ(Text("Fives1"), "15");
        EXPECT_EQ(ColourOf("Fives1"), BlackText);
        EXPECT_EQ(Text("BonusFV1"), "0");
    }
}

TEST_F(Undo, AfterNoItChangesNoCardWhicheverIsOnView) {
    for (int onView : {0, 1}) {
        SCOPED_TRACE(onView);
        window.reset();
        StartGameWith({"Ann", "Bob"});
        PlayTurn("Chance1", {1, 2, 3, 4, 5});
        PlayTurn("Chance1", {2, 3, 4, 5, 6});
        Roll();
        SetFaces({1, 1, 4, 5, 6});
        // No takes the entry back at once, yet Undo stays enabled. Using it now has nothing left
        // to change.
        boxes.Answer(false);
        DoubleClick("Ones1");
        ASSERT_TRUE(Action("Undo1").isEnabled());

        SelectTab(onView);
        const auto before = Scene();
        Trigger("Undo1");
        EXPECT_EQ(Scene(), before);
        EXPECT_FALSE(UndoEnabled());

        SelectTab(0);
        EXPECT_EQ(Text("Ones1"), "");
        // Ann's earlier 1+2+3+4+5 is still there, so the undo has not gone on to take back her
        // previous turn.
        EXPECT_EQ(Text("Chance1"), "15");
    }
}

} // namespace

/*
 * Checks who plays next, which card comes into view and what the captions say after each entry.
 * PlayTurn carries a turn through to its entry, and the tests then read the tabs, the current and
 * next player and the roll button, which together must describe the start of the following turn.
 * Looking at another card must not move the turn, and the keyboard focus must survive a whole
 * series of turns.
 */
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

class TurnRotation : public MainWindowTest {
protected:
    // A caption is the bare name until the player's first entry, then the name with the total in
    // brackets.
    std::vector<std::string> TabCaptions() const {
        std::vector<std::string> captions;
        for (int tab = 0; tab < Tabs().count(); ++tab)
            captions.push_back(Tabs().tabText(tab).toStdString());
        return captions;
    }

    void ExpectFirstRollOffered() const {
        EXPECT_EQ(window->Rolls(), 0);
        EXPECT_EQ(RollButton().text(), "&Roll #1");
        EXPECT_TRUE(RollButton().isEnabled());
    }
};

TEST_F(TurnRotation, APlayerAloneTakesEveryTurnAndTheTabKeepsTheRunningTotal) {
    StartGameWith({"Ann"});
    EXPECT_TRUE(Find<QLabel>("lblNextUp").isHidden());
    EXPECT_EQ(Text("txtCurrentPlayer"), "Ann");

    struct Turn {
        const char* cell;
        DiceFaces faces;
        const char* caption;
    };
    // The sum 1+2+3+3+3 gives 12, and two ones make it 14. Two fives are worth 10, but the second
    // column counts double in the total, so 14+20 gives 34.
    const Turn turns[] = {
        {"Chance1", {1, 2, 3, 3, 3}, "Ann (12)"},
        {"Ones1", {1, 1, 4, 5, 6}, "Ann (14)"},
        {"Fives2", {5, 5, 1, 2, 3}, "Ann (34)"},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.cell);
        PlayTurn(turn.cell, turn.faces);
        EXPECT_EQ(TabCaptions(), std::vector<std::string>{turn.caption});
        EXPECT_EQ(Text("txtCurrentPlayer"), turn.caption);
        EXPECT_EQ(Text("txtNextUp"), "");
        EXPECT_TRUE(Find<QLabel>("lblNextUp").isHidden());
        ExpectFirstRollOffered();
    }
    // A player alone is not asked to confirm an entry, so no box may have appeared.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TurnRotation, ThreePlayersTakeTurnsInTabOrder) {
    StartGameWith({"Ann", "Bob", "Cid"});
    EXPECT_FALSE(Find<QLabel>("lblNextUp").isHidden());
    EXPECT_EQ(Text("txtCurrentPlayer"), "Ann");
    EXPECT_EQ(Text("txtNextUp"), "Bob");
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Ann", "Bob", "Cid"}));

    struct Turn {
        const char* cell;
        DiceFaces faces;
        std::vector<std::string> captions;
        const char* current;
        const char* next;
        int onView;
        const char* grandTotal;
    };
    // The grand total belongs to the card that comes into view, not to the one just written. After
    // Ann's 12 it reads 0, as Bob's card is now shown. After Cid's 6 the turn wraps round to Ann
    // and it reads 12.
    const Turn turns[] = {
        {"Chance1", {1, 2, 3, 3, 3}, {"Ann (12)", "Bob", "Cid"}, "Bob", "Cid", 1, "0"},
        {"Sixes1", {6, 6, 1, 2, 3}, {"Ann (12)", "Bob (12)", "Cid"}, "Cid", "Ann (12)", 2, "0"},
        {"Twos1",
         {2, 2, 2, 1, 3},
         {"Ann (12)", "Bob (12)", "Cid (6)"},
         "Ann (12)",
         "Bob (12)",
         0,
         "12"},
        {"Ones1",
         {1, 1, 2, 3, 4},
         {"Ann (14)", "Bob (12)", "Cid (6)"},
         "Bob (12)",
         "Cid (6)",
         1,
         "12"},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.cell);
        PlayTurn(turn.cell, turn.faces);
        EXPECT_EQ(TabCaptions(), turn.captions);
        EXPECT_EQ(Text("txtCurrentPlayer"), turn.current);
        EXPECT_EQ(Text("txtNextUp"), turn.next);
        EXPECT_EQ(Tabs().currentIndex(), turn.onView);
        EXPECT_EQ(Text("GrandTotal"), turn.grandTotal);
        ExpectFirstRollOffered();
    }
}

TEST_F(TurnRotation, LookingAtAnotherCardIsNotPlayingOnIt) {
    StartGameWith({"Ann", "Bob", "Cid"});
    PlayTurn("Chance1", {1, 2, 3, 3, 3});
    Roll();

    // It is Bob's turn, on tab 1. Cid's card is still empty and Ann's holds her 12, so the text of
    // Chance1 tells which card is on view.
    for (int other : {2, 0}) {
        SCOPED_TRACE(other);
        SelectTab(other);
        EXPECT_EQ(Text("txtCurrentPlayer"), "Bob");
        EXPECT_EQ(Text("txtNextUp"), "Cid");
        EXPECT_EQ(Text("Chance1"), other == 0 ? "12" : "");
        boxes.Clear();
        DoubleClick("Ones1");
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{NotYourCardText});
        EXPECT_EQ(Text("Ones1"), "");
        // The refused entry has neither ended Bob's turn nor used up a roll.
        EXPECT_EQ(window->Rolls(), 1);
    }

    SelectTab(1);
    SetFaces({1, 1, 2, 3, 4});
    // With several players an entry stands only once its question is answered with Yes.
    boxes.Answer(true);
    DoubleClick("Ones1");
    EXPECT_EQ(Text("txtCurrentPlayer"), "Cid");
    EXPECT_EQ(TabCaptions()[1], "Bob (2)");
}

} // namespace

// The Roll button is disabled while the dice roll, which sends the keyboard
// focus away; it comes back, so that Space plays turn after turn.
TEST_F(TurnRotation, TheKeyboardFocusStaysWithTheRollButton) {
    StartGameWith({"Ann", "Bob"});
    Trigger("KEEPselecteddice1"); // every roll rolls, with nothing marked
    // Focus is only reported for an active window, so the activation has to be processed before
    // the check below.
    window->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &RollButton());
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        for (int roll = 1; roll <= 3; ++roll) {
            // The key goes to whatever holds the focus, not to the button directly. If the focus
            // were lost, the roll count below would not go up.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            ASSERT_EQ(window->Rolls(), roll);
            // After the third roll the button stays disabled, so it cannot hold the focus until
            // the entry starts the next turn.
            if (roll < 3) {
                EXPECT_EQ(QApplication::focusWidget(), &RollButton()) << "after roll " << roll;
            }
        }
        boxes.Answer(true);
        DoubleClick(CellNames()[turn]);
        EXPECT_EQ(QApplication::focusWidget(), &RollButton()) << "when the next turn starts";
    }
}

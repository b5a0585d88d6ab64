/*
 * Drives the main window through rolls and checks which dice change, how the roll button and roll
 * count follow, and what input is accepted between and during rolls. The fixture starts a
 * one-player game, and its helpers overwrite the dice with a face no roll gives, so that dice
 * which rolled can be told from dice left alone. Tests that loop over cases share one window, so
 * each pass sets the mode and then starts a new game to return to an unrolled turn. Answers to
 * message boxes are supplied before the action that asks for them.
 */
#include <QSignalSpy>

#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

// A face no roll can produce: a die still showing it after a roll did not roll.
constexpr int Unrolled = 0;

class Rolling : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartGameWith({"Ann"});
    }

    // Paints the mark directly instead of clicking, so dice can be marked even before a turn's
    // first roll, when clicks have no effect.
    void MarkDice(std::initializer_list<int> numbers) {
        for (int number : numbers)
            Die(number).setTopSideColor(QColor(0, 128, 128));
    }

    void MarkAllFacesUnrolled() {
        for (int number = 1; number <= 5; ++number)
            Die(number).setValue(Unrolled);
    }

    // Meaningful only if MarkAllFacesUnrolled() ran before the roll, since any older face would
    // count as rolled. Numbers come back in ascending order, so expected lists must be ascending
    // too.
    std::vector<int> RolledDice() const {
        std::vector<int> rolled;
        for (int number = 1; number <= 5; ++number)
            if (Die(number).Value() != Unrolled)
                rolled.push_back(number);
        return rolled;
    }

    bool AnyDieSelected() const {
        for (int number = 1; number <= 5; ++number)
            if (Selected(number))
                return true;
        return false;
    }
};

TEST_F(Rolling, ANewTurnOffersRollOneAndTheButtonCountsUpToThree) {
    EXPECT_EQ(RollButton().text(), "&Roll #1");
    EXPECT_TRUE(RollButton().isEnabled());
    for (int number = 1; number <= 5; ++number)
        EXPECT_TRUE(Die(number).isHidden());

    // The label names the next roll, but stays at #3 after the third, when the button is disabled
    // instead.
    const char* after[] = {"&Roll #2", "&Roll #3", "&Roll #3"};
    for (int roll = 0; roll < 3; ++roll) {
        SCOPED_TRACE(roll + 1);
        // Marks are gone after each roll, and a later roll in ROLL mode with none is refused, so a
        // die is marked again each time.
        if (roll > 0)
            MarkDice({1});
        Roll();
        EXPECT_EQ(RollButton().text(), after[roll]);
        EXPECT_EQ(RollButton().isEnabled(), roll < 2);
        EXPECT_EQ(window->Rolls(), roll + 1);
    }
    for (int number = 1; number <= 5; ++number)
        EXPECT_TRUE(Die(number).isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Rolling, TheModeAndTheMarksDecideWhichDiceRoll) {
    struct Case {
        const char* what;
        bool keepMode;
        bool firstRoll;
        std::initializer_list<int> marked;
        std::vector<int> rolled;
    };
    // The same marks act in opposite ways: with 2 and 5 marked, ROLL mode would roll those two,
    // while KEEP mode rolls 1, 3 and 4. A first roll takes all five whatever is marked.
    const Case cases[] = {
        {"first roll, ROLL mode, one die still marked", false, true, {2}, {1, 2, 3, 4, 5}},
        {"first roll, KEEP mode, one die still marked", true, true, {2}, {1, 2, 3, 4, 5}},
        {"ROLL mode, some marked", false, false, {1, 3}, {1, 3}},
        {"ROLL mode, all marked", false, false, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"KEEP mode, none marked", true, false, {}, {1, 2, 3, 4, 5}},
        {"KEEP mode, some marked", true, false, {2, 5}, {1, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trigger(c.keepMode ? "KEEPselecteddice1" : "ROLLselecteddice1");
        boxes.Answer(true); // same players
        Trigger("NewGame1");
        if (!c.firstRoll) {
            Roll();
            ASSERT_EQ(window->Rolls(), 1);
        }
        // Must come after the preparatory roll, which would replace the placeholder faces, and
        // before the roll being tested.
        MarkAllFacesUnrolled();
        MarkDice(c.marked);
        Roll();
        EXPECT_EQ(RolledDice(), c.rolled);
        EXPECT_FALSE(AnyDieSelected());
    }
}

// Dice marked to keep must not carry a lucky roll into the first turn of a
// new game: that first roll would be one the player never made.
TEST_F(Rolling, ANewGameBegunMidTurnRollsEveryDieAtItsFirstRoll) {
    for (const char* mode : {"KEEPselecteddice1", "ROLLselecteddice1"}) {
        SCOPED_TRACE(mode);
        Trigger(mode);
        boxes.Answer(true); // same players
        Trigger("NewGame1");
        Roll();
        // With all five selected in KEEP mode there would be nothing to roll, so a selection
        // surviving into the new game would show up below.
        for (int number = 1; number <= 5; ++number)
            ClickDie(number);
        boxes.Answer(true);
        Trigger("NewGame1");
        EXPECT_FALSE(AnyDieSelected());
        for (int number = 1; number <= 5; ++number)
            ClickDie(number);
        EXPECT_FALSE(AnyDieSelected());

        MarkAllFacesUnrolled();
        Roll();
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(RolledDice(), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(window->Rolls(), 1);
    }
}

TEST_F(Rolling, ARollThatWouldChangeNothingIsRefusedAndDoesNotCount) {
    struct Case {
        const char* mode;
        std::initializer_list<int> marked;
        QString message;
    };
    const Case cases[] = {
        {"ROLLselecteddice1", {}, NoDiceSelectedText},
        {"KEEPselecteddice1", {1, 2, 3, 4, 5}, AllDiceSelectedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Trigger(c.mode);
        boxes.Answer(true); // same players
        Trigger("NewGame1");
        Roll();
        // Drops what starting the new game recorded, so the count below covers only the refusal.
        boxes.Clear();
        const DiceFaces before = window->DiceValues();
        MarkDice(c.marked);

        Roll();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, ScriptedMessageBoxes::Kind::Information);
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(window->DiceValues(), before);
        EXPECT_EQ(window->Rolls(), 1);
        EXPECT_EQ(RollButton().text(), "&Roll #2");
        EXPECT_TRUE(RollButton().isEnabled());
        EXPECT_FALSE(AnyDieSelected());
    }
}

TEST_F(Rolling, ARollMakesSevenPassesAndAQuickRollOne) {
    QSignalSpy passes(window.get(), &TfrmFivaro::PassRolled);
    Roll();
    EXPECT_EQ(passes.count(), 7);

    Trigger("QuickRoll1");
    // The spy accumulates, so the seven earlier passes would otherwise be counted too.
    passes.clear();
    MarkDice({1});
    Roll();
    EXPECT_EQ(passes.count(), 1);
}

TEST_F(Rolling, ClickingADieTwiceLeavesItAsItWas) {
    Roll();
    ClickDie(3);
    EXPECT_TRUE(Selected(3));
    ClickDie(3);
    EXPECT_FALSE(Selected(3));
}

TEST_F(Rolling, AHiddenDieTakesNoClick) {
    // Clicked through the window where the die would stand, as a player would.
    const QPoint where = Die(2).mapTo(window.get(), Die(2).rect().center());
    // The same point is clicked again after the roll; that click selecting the die proves the
    // first one was not simply a miss.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, where);
    EXPECT_FALSE(Selected(2));
    Roll();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, where);
    EXPECT_TRUE(Selected(2));
}

TEST_F(Rolling, ADieMarkedBetweenPassesRollsInTheRemainingPasses) {
    Roll();
    MarkDice({1});
    Die(2).setValue(Unrolled);
    // The handler runs inside Roll(), after the first pass. Die 2 was unmarked until then, so in
    // ROLL mode a real face can only come from a later pass.
    QObject::connect(window.get(), &TfrmFivaro::PassRolled, window.get(), [this](int pass) {
        if (pass == 1)
            ClickDie(2);
    });
    Roll();
    EXPECT_NE(Die(2).Value(), Unrolled);
}

TEST_F(Rolling, InputThatWouldInterleaveWithARollWaitsOrIsIgnored) {
    bool closedDuringRoll = false;
    QObject::connect(window.get(), &TfrmFivaro::PassRolled, window.get(), [&](int pass) {
        if (pass != 2)
            return;
        DoubleClick("Chance1");
        Trigger("NewGame1");
        Trigger("Options1");
        window->close();
        // Read here because the window is hidden by the time Roll() returns, which would not show
        // when it closed.
        closedDuringRoll = window->isHidden();
    });
    Roll();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(Cell("Chance1").text().isEmpty());
    EXPECT_FALSE(closedDuringRoll);
    EXPECT_EQ(window->Rolls(), 1);
    // The close that was held is carried out once the roll has ended.
    EXPECT_TRUE(window->isHidden());
}

} // namespace

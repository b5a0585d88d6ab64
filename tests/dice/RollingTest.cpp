/*
 * Tests Rolling on its own, with a fake table in place of the dice on screen. A press is
 * StartRoll, which runs the passes, followed by FinishRoll, which settles the button. Tests set
 * the turn with SetRollCount and the mode with SetRollSelected, mark dice on the table, press, and
 * look at the faces and the last button signal. The table's betweenPasses hook lets a test change
 * things in the middle of a roll.
 */
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "dice/Rolling.h"
#include "tests/support/FakeDiceTable.h"

using namespace fivaro;
using fivaro::testing::FakeDiceTable;

namespace {

// The order of the fields matters: rolling refers to table and faces, and the spy listens to
// rolling, so each must be built after what it uses.
class RollingTest : public ::testing::Test {
protected:
    FakeDiceTable table;
    FaceGenerator faces{7};
    Rolling rolling{table, faces};
    QSignalSpy button{&rolling, &Rolling::RollButtonChanged};

    // One press of the Roll button, refused or not.
    RollRefusal Press() {
        // FinishRoll follows a refused start as well, and the button must be usable again after
        // it.
        const RollRefusal refusal = rolling.StartRoll();
        rolling.FinishRoll();
        return refusal;
    }

    // Which dice a roll changed; faces are set apart first so that a die that
    // rolls can never keep its face by chance.
    std::array<bool, DiceCount> ChangedByRoll() {
        // A rolled face lies between 1 and 6, so a 7 that is still there marks a die that did not
        // roll.
        table.faces = {7, 7, 7, 7, 7};
        Press();
        std::array<bool, DiceCount> changed{};
        for (std::size_t i = 0; i < changed.size(); ++i)
            changed[i] = table.faces[i] != 7;
        return changed;
    }
};

} // namespace

TEST_F(RollingTest, TheButtonOffersTheNextRollAndThenTheThirdDisabled) {
    // The first roll rolls all five dice whatever is marked; after the third
    // the button keeps the third roll's number, disabled, on every path.
    struct Step {
        int roll;
        bool enabled;
    };
    const Step afterEachRoll[] = {{2, true}, {3, true}, {3, false}};
    for (const Step& step : afterEachRoll) {
        // One marked die is neither none nor all five, so the second and third rolls are not
        // refused in either mode.
        table.Select({0});
        EXPECT_EQ(Press(), RollRefusal::None);
        EXPECT_EQ(rolling.ButtonRoll(), step.roll);
        EXPECT_EQ(rolling.CanRoll(), step.enabled);
        EXPECT_EQ(button.last(), (QVariantList{step.roll, step.enabled}));
    }
    EXPECT_EQ(rolling.RollCount(), 3);

    // Setting the count signals the button too: after 3 rolls it shows 3, disabled, and after 0 it
    // offers roll 1.
    rolling.SetRollCount(3);
    EXPECT_EQ(button.last(), (QVariantList{3, false})) << "a turn taken back after its third roll";
    rolling.SetRollCount(0);
    EXPECT_EQ(button.last(), (QVariantList{1, true}));
}

TEST_F(RollingTest, APressDisablesTheButtonUntilItEnds) {
    // The hook runs inside StartRoll, so this checks the button while the dice are still tumbling.
    table.betweenPasses = [this](int) { EXPECT_FALSE(rolling.CanRoll()); };
    rolling.StartRoll();
    EXPECT_TRUE(table.shown);
    // The first signal disables the button with its old number; the number moves on to 2 only when
    // the roll ends.
    EXPECT_EQ(button.first(), (QVariantList{1, false}));
    rolling.FinishRoll();
    EXPECT_EQ(button.last(), (QVariantList{2, true}));
}

TEST_F(RollingTest, TheModeAndTheMarksChooseTheDiceThatRoll) {
    Press(); // the first roll of the turn rolls everything
    struct Case {
        const char* label;
        bool rollSelected;
        std::initializer_list<int> marked;
        std::array<bool, DiceCount> rolls;
    };
    const Case cases[] = {
        {"ROLL the marked", true, {1, 3}, {false, true, false, true, false}},
        {"KEEP the marked", false, {1, 3}, {true, false, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Puts the turn just after its first roll, where the mode and the marks count. From 0 all
        // five dice would roll in both cases.
        rolling.SetRollCount(1);
        rolling.SetRollSelected(c.rollSelected);
        table.Select(c.marked);
        EXPECT_EQ(ChangedByRoll(), c.rolls);
        EXPECT_EQ(table.selected, (std::array<bool, DiceCount>{})) << "a roll clears the marks";
    }
}

TEST_F(RollingTest, ARefusedRollChangesNothingButTheMarks) {
    struct Case {
        bool rollSelected;
        std::initializer_list<int> marked;
        RollRefusal refusal;
    };
    // In both cases no die would be left to roll: none is marked to be rolled, or all five are
    // marked to be kept.
    const Case cases[] = {
        {true, {}, RollRefusal::NoDiceSelected},
        {false, {0, 1, 2, 3, 4}, RollRefusal::AllDiceSelected},
    };
    for (const Case& c : cases) {
        rolling.SetRollCount(1);
        rolling.SetRollSelected(c.rollSelected);
        table.faces = {1, 2, 3, 4, 5};
        table.Select(c.marked);
        EXPECT_EQ(Press(), c.refusal);
        EXPECT_EQ(table.faces, (DiceFaces{1, 2, 3, 4, 5}));
        // A refused press does not use up a roll of the turn.
        EXPECT_EQ(rolling.RollCount(), 1);
        EXPECT_TRUE(rolling.CanRoll());
    }
}

TEST_F(RollingTest, EveryPassReadsTheMarksAfresh) {
    Press();
    rolling.SetRollSelected(true);
    table.Select({0});
    table.betweenPasses = [this](int pass) {
        if (pass == 3) {
            table.selected[1] = true; // marked while the dice tumble
            // A 9 cannot be rolled, so if it is gone at the end, a later pass has rolled this die.
            table.faces[1] = 9;
        }
    };
    // The first press has already counted its passes on the table.
    table.passes = 0;
    Press();
    EXPECT_EQ(table.passes, NormalRollPasses);
    EXPECT_NE(table.faces[1], 9) << "the die marked during the roll rolls from the next pass on";
}

TEST_F(RollingTest, QuickRollIsOnePassAndTakesEffectWithTheNextRoll) {
    rolling.SetQuickRoll(true);
    Press();
    EXPECT_EQ(table.passes, QuickRollPasses);

    table.passes = 0;
    table.betweenPasses = [this](int) { rolling.SetQuickRoll(false); };
    // This is the second roll of the turn with nothing marked. Keeping the marked dice then rolls
    // all five, whereas rolling the marked ones would be refused.
    rolling.SetRollSelected(false);
    rolling.SetQuickRoll(true);
    Press();
    EXPECT_EQ(table.passes, QuickRollPasses) << "the passes of a roll are fixed when it starts";
}

TEST_F(RollingTest, AModeChosenWhileTheDiceTumbleTakesEffectWithTheNextRoll) {
    rolling.SetRollCount(1);
    rolling.SetRollSelected(true);
    table.Select({3, 4});
    table.betweenPasses = [this](int pass) {
        if (pass == 1)
            rolling.SetRollSelected(false);
    };
    // Dice 3 and 4 were marked to roll. Had the change to KEEP counted at once, dice 0, 1 and 2
    // would have rolled in the later passes and lost their 7.
    EXPECT_EQ(ChangedByRoll(), (std::array<bool, DiceCount>{false, false, false, true, true}));
    EXPECT_FALSE(rolling.RollSelected()) << "the mode chosen is in force for the next roll";
}

TEST_F(RollingTest, AStoppedGameTakesNoRollUntilTheNextTurn) {
    rolling.Stop();
    EXPECT_FALSE(rolling.CanRoll());
    EXPECT_EQ(button.last(), (QVariantList{1, false}));
    // Going back to 0 rolls, as a new turn does, lifts the stop.
    rolling.SetRollCount(0);
    EXPECT_TRUE(rolling.CanRoll());
}

/*
 * Checks the two decisions behind a roll: DieRolls says whether a single die rolls, and CheckRoll
 * whether the roll as a whole is refused. Both take the roll-selected setting and the number of
 * rolls already made, and both ignore the marks while that number is 0.
 */
#include <gtest/gtest.h>

#include "rules/RollRules.h"

using namespace fivaro;

// From the second roll on, a die rolls exactly when its mark equals the roll-selected setting.
TEST(RollRules, WhichDiceRollInAPass) {
    struct Case {
        bool selected, rollSelected;
        int rollCount;
        bool rolls;
    };
    const Case cases[] = {
        // ROLL selected dice: marked dice roll; unmarked ones only on the first roll.
        {true, true, 0, true},
        {true, true, 1, true},
        {true, true, 2, true},
        {false, true, 0, true},
        {false, true, 1, false},
        {false, true, 2, false},
        // KEEP selected dice: unmarked dice roll, marked ones only on the first roll.
        {true, false, 0, true},
        {true, false, 1, false},
        {false, false, 0, true},
        {false, false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selected " << c.selected << " roll-selected "
                                        << c.rollSelected << " roll " << c.rollCount);
        EXPECT_EQ(DieRolls(c.selected, c.rollSelected, c.rollCount), c.rolls);
    }
}

// A roll is refused when no die would move: none marked while marked dice roll, or all five marked
// while marked dice are kept. One die that can roll is enough, so four marked dice still pass in
// the second mode.
TEST(RollRules, RefusalsOnlyFromTheSecondRollOn) {
    struct Case {
        bool rollSelected;
        int rollCount, selectedDice;
        RollRefusal expected;
    };
    const Case cases[] = {
        {true, 0, 0, RollRefusal::None},
        {false, 0, 5, RollRefusal::None},
        {true, 1, 0, RollRefusal::NoDiceSelected},
        {true, 2, 0, RollRefusal::NoDiceSelected},
        {true, 1, 1, RollRefusal::None},
        {true, 1, 5, RollRefusal::None},
        {false, 1, 5, RollRefusal::AllDiceSelected},
        {false, 2, 5, RollRefusal::AllDiceSelected},
        {false, 1, 4, RollRefusal::None},
        {false, 1, 0, RollRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "roll-selected " << c.rollSelected << " roll "
                                        << c.rollCount << " marked " << c.selectedDice);
        EXPECT_EQ(CheckRoll(c.rollSelected, c.rollCount, c.selectedDice), c.expected);
    }
}

/*
 * Checks the wording of HintText against a table of expert steps, all applied to one fixed roll.
 * Two helpers build the steps, one for rolling again and one for entering a score, and a single
 * loop wraps each in an ExpertAdvice and compares the whole text. The expected final score and
 * range are the same for every case, so only the first sentence varies.
 */
#include <gtest/gtest.h>

#include "game/Hint.h"

using namespace fivaro;

namespace {

// The flags go by die position, not by face: true means that die is rolled again.
ExpertStep Reroll(std::array<bool, 5> reroll) {
    ExpertStep step;
    step.kind = ExpertStep::Reroll;
    step.reroll = reroll;
    step.expectedFinal = 1849.6;
    return step;
}

// Leaves kind at its default, so the entry cases rely on that default meaning an entry.
ExpertStep Entry(Category category, Column column, int score, int bonusFivaro) {
    ExpertStep step;
    step.category = category;
    step.column = column;
    step.entryScore = score;
    step.bonusFivaro = bonusFivaro;
    step.expectedFinal = 1849.6;
    return step;
}

} // namespace

// The advice names the dice to mark for the mode in force: in ROLL selected
// dice mode the ones to roll again, in KEEP selected dice mode the ones that stay.
TEST(Hint, TellsWhatToMarkInEitherModeAndWhatAnEntryEarns) {
    // Unsorted and with a pair of fives, so the cases show that faces are listed in ascending
    // order and repeated when both fives stay.
    const DiceFaces dice{6, 1, 5, 3, 5};
    struct Case {
        const char* what;
        ExpertStep step;
        bool rollSelected;
        const char* advice;
    };
    const Case cases[] = {
        {"one die, ROLL", Reroll({false, true, false, false, false}), true,
         "Mark the die showing 1 and roll."},
        {"one die, KEEP", Reroll({false, true, false, false, false}), false,
         "Keep the dice showing 3, 5, 5 and 6: mark them and roll."},
        {"two dice, faces ascending, ROLL", Reroll({false, true, false, true, false}), true,
         "Mark the dice showing 1 and 3 and roll."},
        {"two dice, KEEP", Reroll({false, true, false, true, false}), false,
         "Keep the dice showing 5, 5 and 6: mark them and roll."},
        {"four dice, ROLL", Reroll({true, true, false, true, true}), true,
         "Mark the dice showing 1, 3, 5 and 6 and roll."},
        {"four dice, KEEP", Reroll({true, true, false, true, true}), false,
         "Keep the die showing 5: mark it and roll."},
        {"three dice, KEEP", Reroll({true, true, true, false, false}), false,
         "Keep the dice showing 3 and 5: mark them and roll."},
        {"all five, ROLL", Reroll({true, true, true, true, true}), true,
         "Mark all five dice and roll."},
        {"all five, KEEP", Reroll({true, true, true, true, true}), false,
         "Roll all five dice again: leave them unmarked and roll."},
        {"an entry, either mode", Entry(Category::FullHouse, Column::Triple, 25, 0), false,
         "Enter 25 in Full house, triple column."},
        {"an entry with a bonus Fivaro", Entry(Category::Sixes, Column::Triple, 30, 300), true,
         "Enter 30 in Sixes, triple column, with a bonus Fivaro of 300."},
        {"a bonus Fivaro in the single column", Entry(Category::Twos, Column::Single, 10, 100),
         false, "Enter 10 in Twos, single column, with a bonus Fivaro of 100."},
    };
    for (const Case& c : cases) {
        // All cases share one assertion, so the trace names the one that failed.
        SCOPED_TRACE(c.what);
        ExpertAdvice advice;
        advice.best = c.step;
        // The fractions pin the rounding to whole points: 1433.5 becomes 1434, 2420.4 becomes
        // 2420, and the helpers' 1849.6 becomes 1850.
        advice.likelyLow = 1433.5;
        advice.likelyHigh = 2420.4;
        EXPECT_EQ(HintText(advice, dice, c.rollSelected).toStdString(),
                  std::string(c.advice) +
                      "\n\nExpected final score: 1850.\nNine games in ten from here end between "
                      "1434 and 2420.");
    }
}

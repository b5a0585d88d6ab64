/*
 * Checks the rules for entering a score, taking it back and suggesting categories, working on
 * player cards without any window. The tests build a card, change single cells by row name and
 * column index (0 for Single, 1 for Double), and compare the answer or the whole card with what is
 * expected.
 */
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "scorecard/Scoring.h"
#include "scorecard/Suggestions.h"
#include "tests/support/Cards.h"

using namespace fivaro;
using fivaro::testing::FivarosFilled;

TEST(CheckEntry, OnlyTheFirstFailingCheckSpeaks) {
    TPlayerScores card = NewPlayerCard("Ann");
    card.Chance[0] = 20;
    struct Case {
        bool ownCard;
        int rollCount;
        Column column;
        EntryRefusal expected;
    };
    // The first case breaks all three rules at once and the third breaks two, which fixes the
    // order: whose card, then whether the dice were rolled, then whether the cell is taken. Chance
    // is filled only under Single, so the last case finds Double open.
    const Case cases[] = {
        {false, 0, Column::Single, EntryRefusal::NotYourCard},
        {false, 2, Column::Double, EntryRefusal::NotYourCard},
        {true, 0, Column::Single, EntryRefusal::NotRolled},
        {true, 1, Column::Single, EntryRefusal::AlreadyScored},
        {true, 3, Column::Double, EntryRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "own " << c.ownCard << " rolls " << c.rollCount
                                          << " column " << static_cast<int>(c.column));
        EXPECT_EQ(CheckEntry(c.ownCard, c.rollCount, card, Category::Chance, c.column), c.expected);
    }
}

TEST(Scoring, AnEntryCanBeTakenBackToTheCardAsItWas) {
    Scoring scoring;
    // The spy must exist before Enter, or the first change would go uncounted.
    QSignalSpy undo(&scoring, &Scoring::UndoAvailableChanged);
    TPlayerScores card = FivarosFilled();
    card.Chance[1] = 17;
    const TPlayerScores before = card;

    scoring.Enter(card, Category::Fours, Column::Double, {4, 4, 4, 4, 4}, 2, "Ann (90)");
    EXPECT_EQ(card.Fours[1], 20);
    EXPECT_TRUE(scoring.CanUndo());
    ASSERT_EQ(undo.count(), 1);

    const Scoring::Snapshot& saved = scoring.RestoreUndoSnapshot(card);
    EXPECT_EQ(card, before) << "the score and its bonus mark are gone again";
    EXPECT_EQ(saved.rollCount, 2);
    EXPECT_EQ(saved.caption, "Ann (90)");

    // Enter gave the first signal; of everything since, only one more may come, although false is
    // set twice.
    scoring.SetCanUndo(false);
    scoring.SetCanUndo(false);
    EXPECT_EQ(undo.count(), 2) << "undo's availability is reported when it changes, once";
}

TEST(SuggestedCategories, FollowTheDiceAndTheOpenRowsOfTheCardOnView) {
    TPlayerScores full = NewPlayerCard("Ann");
    full.Chance = {20, 21, 22};
    full.Ones = {0, EmptyCell, EmptyCell};
    TPlayerScores fivaros = FivarosFilled();
    struct Case {
        const char* label;
        // A temporary card bound to this reference within the braces lives as long as the array.
        const TPlayerScores& card;
        DiceFaces dice;
        std::vector<Category> red;
    };
    // In the second case Chance has no open column and drops out, while Aces stays because two of
    // its columns are open.
    const Case cases[] = {
        {"1-2-3-4-6",
         NewPlayerCard("Ann"),
         {1, 2, 3, 4, 6},
         {Category::Aces, Category::Twos, Category::Threes, Category::Fours, Category::Sixes,
          Category::SmallStraight, Category::Chance}},
        {"a full row stays black; a zero is filled",
         full,
         {1, 2, 3, 4, 6},
         {Category::Aces, Category::Twos, Category::Threes, Category::Fours, Category::Sixes,
          Category::SmallStraight}},
        {"five alike with the Fivaro cells filled",
         fivaros,
         {3, 3, 3, 3, 3},
         {Category::Threes, Category::ThreeOfAKind, Category::FourOfAKind, Category::Chance}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Categories count from 1, hence the index less one. Comparing the whole array also
        // catches a suggestion too many.
        Suggested expected{};
        for (Category category : c.red)
            expected[static_cast<std::size_t>(category) - 1] = true;
        EXPECT_EQ(SuggestedCategories(c.card, c.dice), expected);
    }
}

/*
 * Plays a card from dice faces to grand total. EnterRoll turns each roll into a score and decides
 * whether the cell is marked, and ComputeTotals then sums the filled card for comparison with
 * figures worked by hand. The order of entries is part of the test: five alike earns a mark only
 * after the three Fivaro cells are filled, so the game table starts with that row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/CategoryScoring.h"
#include "rules/Totals.h"

using namespace fivaro;

namespace {

// One turn: the five faces and the cell they are entered in. Scores are left out of the table on
// purpose of the checks, so they must come from the scoring rules.
struct Entry {
    Category category;
    Column column;
    DiceFaces dice;
};

void Enter(TPlayerScores& card, const Entry& entry) {
    EnterRoll(card, entry.category, entry.column, entry.dice);
}

// The "Fivaro!" row first, then every other category column by column.
const std::vector<Entry> Game{
    {Category::Fivaro, Column::Single, {5, 5, 5, 5, 5}},
    {Category::Fivaro, Column::Double, {2, 2, 2, 2, 2}},
    {Category::Fivaro, Column::Triple, {1, 2, 3, 4, 5}},
    {Category::Aces, Column::Single, {1, 1, 1, 2, 3}},
    {Category::Aces, Column::Double, {1, 1, 1, 1, 1}},
    {Category::Aces, Column::Triple, {2, 3, 4, 5, 6}},
    {Category::Twos, Column::Single, {2, 2, 2, 4, 5}},
    {Category::Twos, Column::Double, {3, 3, 3, 3, 3}},
    {Category::Twos, Column::Triple, {2, 2, 1, 1, 1}},
    {Category::Threes, Column::Single, {3, 3, 3, 1, 1}},
    {Category::Threes, Column::Double, {3, 3, 4, 5, 6}},
    {Category::Threes, Column::Triple, {3, 1, 1, 1, 1}},
    {Category::Fours, Column::Single, {4, 4, 4, 1, 2}},
    {Category::Fours, Column::Double, {4, 4, 4, 4, 4}},
    {Category::Fours, Column::Triple, {4, 4, 1, 1, 1}},
    {Category::Fives, Column::Single, {5, 5, 5, 1, 1}},
    {Category::Fives, Column::Double, {5, 5, 1, 2, 3}},
    {Category::Fives, Column::Triple, {5, 5, 5, 5, 2}},
    {Category::Sixes, Column::Single, {6, 6, 6, 1, 2}},
    {Category::Sixes, Column::Double, {6, 6, 6, 6, 1}},
    {Category::Sixes, Column::Triple, {6, 6, 6, 1, 1}},
    {Category::ThreeOfAKind, Column::Single, {2, 2, 2, 5, 6}},
    {Category::ThreeOfAKind, Column::Double, {4, 4, 4, 4, 4}},
    {Category::ThreeOfAKind, Column::Triple, {1, 1, 1, 2, 2}},
    {Category::FourOfAKind, Column::Single, {1, 2, 3, 4, 5}},
    {Category::FourOfAKind, Column::Double, {6, 6, 6, 6, 2}},
    {Category::FourOfAKind, Column::Triple, {5, 5, 5, 5, 5}},
    {Category::FullHouse, Column::Single, {3, 3, 5, 5, 5}},
    {Category::FullHouse, Column::Double, {2, 2, 2, 2, 2}},
    {Category::FullHouse, Column::Triple, {6, 6, 1, 1, 1}},
    {Category::SmallStraight, Column::Single, {1, 2, 3, 4, 6}},
    {Category::SmallStraight, Column::Double, {3, 4, 5, 6, 6}},
    {Category::SmallStraight, Column::Triple, {1, 1, 2, 3, 5}},
    {Category::LargeStraight, Column::Single, {2, 3, 4, 5, 6}},
    {Category::LargeStraight, Column::Double, {1, 2, 3, 4, 6}},
    {Category::LargeStraight, Column::Triple, {1, 2, 3, 4, 5}},
    {Category::Chance, Column::Single, {6, 5, 4, 3, 1}},
    {Category::Chance, Column::Double, {1, 1, 2, 2, 3}},
    {Category::Chance, Column::Triple, {6, 6, 6, 6, 6}},
};

} // namespace

TEST(WholeCard, ThirtyNineEntriesFromDiceToGrandTotal) {
    TPlayerScores card = NewPlayerCard("Ann");
    for (std::size_t i = 0; i < Game.size(); ++i) {
        // Stops at a cell that the table lists twice. Together with the check for a full card
        // after the loop, this shows that the 39 entries cover 13 categories in 3 columns exactly
        // once.
        ASSERT_TRUE(card.IsEmpty(Game[i].category, Game[i].column)) << "entry " << i;
        Enter(card, Game[i]);
    }
    ASSERT_TRUE(card.IsFull());

    // Worked by hand:
    //   single: upper 3+6+9+12+15+18 = 63, bonus 35; lower 17+0+25+30+40+50+19 = 181
    //   double: upper 5+0+6+20+10+24 = 65, bonus 35; lower 20+26+0+30+0+50+9 = 135;
    //           marked Aces (five ones), Fours (five fours), 3 of a kind (five fours)
    //   triple: upper 0+4+3+8+20+18 = 53, no bonus; lower 7+25+25+0+40+0+30 = 127;
    //           marked 4 of a kind (five fives) and Chance (five sixes)
    const CardTotals totals = ComputeTotals(card);
    // The triple Fivaro cell was filled with 1 2 3 4 5 and scored 0, yet later marks still count:
    // the row has to be filled, not scored.
    EXPECT_EQ(totals.USTotal, (Triple{63, 65, 53}));
    EXPECT_EQ(totals.Bonus, (Triple{35, 35, 0}));
    EXPECT_EQ(totals.USGTotal, (Triple{98, 100, 53}));
    EXPECT_EQ(totals.LSTotal, (Triple{181, 135, 127}));
    EXPECT_EQ(totals.ULSTotal, (Triple{279, 235, 180}));
    EXPECT_EQ(totals.ComboTotal, (Triple{279, 470, 540}));
    EXPECT_EQ(totals.BonusFV, (Triple{0, 600, 600}));
    // The weighted columns give 279 + 470 + 540 = 1289. Three marks at 200 and two at 300 add
    // 1200, which makes 2489.
    EXPECT_EQ(totals.GrandTotal, 2489);
    EXPECT_EQ(card.TotalScore, 2489);

    // The entries that scored 0 with five alike earned nothing.
    EXPECT_EQ(card.TwosMark[1], Unmarked);
    // Five twos entered as a full house score 0 here, so the three equal and two equal dice must
    // show different faces.
    EXPECT_EQ(card.FullHouseMark[1], Unmarked);
}

// The same five fours are entered before and after the Fivaro row is filled, so only the timing
// can explain the different marks.
TEST(WholeCard, FivaroEntriesBeforeTheRowIsFullEarnNoMark) {
    TPlayerScores card = NewPlayerCard("Ann");
    Enter(card, {Category::Chance, Column::Single, {4, 4, 4, 4, 4}});
    Enter(card, {Category::Fivaro, Column::Single, {4, 4, 4, 4, 4}});
    Enter(card, {Category::Fivaro, Column::Double, {4, 4, 4, 4, 4}});
    Enter(card, {Category::Fivaro, Column::Triple, {4, 4, 4, 4, 4}});
    // Read after the row is full: completing it does not mark cells entered earlier.
    EXPECT_EQ(card.ChanceMark[0], Unmarked);
    Enter(card, {Category::Chance, Column::Double, {4, 4, 4, 4, 4}});
    EXPECT_EQ(card.ChanceMark[1], Marked);
}

/*
 * Follows scores through ComputeTotals: upper sum, bonus, lower sum, column weight, the extra
 * points for marked cells and the grand total. Cards are filled directly with scores, without
 * dice, so these tests cover the arithmetic alone. ComputeTotals both returns the breakdown and
 * stores the grand total in the card, which is why the cards passed to it are not const.
 */
#include <gtest/gtest.h>

#include <map>

#include "rules/Totals.h"

using namespace fivaro;

namespace {

using Entries = std::map<Category, std::int16_t>;

// The full single column of the worked example: 245 before weighting.
const Entries WorkedColumn{
    {Category::Aces, 3},          {Category::Twos, 6},           {Category::Threes, 9},
    {Category::Fours, 12},        {Category::Fives, 15},         {Category::Sixes, 18},
    {Category::ThreeOfAKind, 20}, {Category::FourOfAKind, 0},    {Category::FullHouse, 25},
    {Category::SmallStraight, 30}, {Category::LargeStraight, 0}, {Category::Fivaro, 50},
    {Category::Chance, 22},
};

// Cells that the entries leave out keep the EmptyCell of a new card, so a partial map gives a
// partly filled card. No marks are set here; tests that need them add them afterwards.
TPlayerScores CardWith(const std::map<Column, Entries>& columns) {
    TPlayerScores card = NewPlayerCard("Ann");
    for (const auto& [column, entries] : columns)
        for (const auto& [category, score] : entries)
            card.Score(category, column) = score;
    return card;
}

// Column values start at 1 and the arrays of totals at 0, so Single gives 0 and Triple gives 2.
std::size_t I(Column column) { return static_cast<std::size_t>(column) - 1; }

} // namespace

TEST(ComputeTotals, ANewCardTotalsZeroEverywhere) {
    TPlayerScores card = NewPlayerCard("Ann");
    // A stale total is planted so that the zero expected below can only come from ComputeTotals
    // overwriting it.
    card.TotalScore = 99;
    EXPECT_EQ(ComputeTotals(card), CardTotals{});
    EXPECT_EQ(card.TotalScore, 0);
}

TEST(ComputeTotals, UpperBonusDependsOnlyOnWhatTheUpperSectionHolds) {
    struct Case {
        const char* what;
        Entries upper;
        int usTotal, bonus, usgTotal;
    };
    // The bonus of 35 depends on the sum reaching 63, not on the section being complete: 30 + 25 +
    // 8 = 63 earns it with three cells open, while a complete 62 does not.
    const Case cases[] = {
        {"exactly 63, complete",
         {{Category::Aces, 3}, {Category::Twos, 6}, {Category::Threes, 9},
          {Category::Fours, 12}, {Category::Fives, 15}, {Category::Sixes, 18}},
         63, 35, 98},
        {"62, complete",
         {{Category::Aces, 2}, {Category::Twos, 6}, {Category::Threes, 9},
          {Category::Fours, 12}, {Category::Fives, 15}, {Category::Sixes, 18}},
         62, 0, 62},
        {"63 with three cells still empty",
         {{Category::Sixes, 30}, {Category::Fives, 25}, {Category::Fours, 8}},
         63, 35, 98},
        {"below 63 with cells empty",
         {{Category::Sixes, 30}, {Category::Fives, 25}},
         55, 0, 55},
        {"zeros are filled but add nothing",
         {{Category::Aces, 0}, {Category::Twos, 0}},
         0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs in all three columns with the same expected figures, because the upper
        // figures are taken before the column weight applies.
        for (Column column : AllColumns) {
            TPlayerScores card = CardWith({{column, c.upper}});
            const CardTotals totals = ComputeTotals(card);
            EXPECT_EQ(totals.USTotal[I(column)], c.usTotal);
            EXPECT_EQ(totals.Bonus[I(column)], c.bonus);
            EXPECT_EQ(totals.USGTotal[I(column)], c.usgTotal);
            EXPECT_EQ(totals.USTotalXfer[I(column)], c.usgTotal);
        }
    }
}

TEST(ComputeTotals, TheWorkedColumnIsWeightedByItsColumn) {
    // The upper 63 + 35 = 98 and the lower 147 make 245, which counts once, twice or three times
    // by column.
    const int weighted[] = {245, 490, 735};
    for (Column column : AllColumns) {
        SCOPED_TRACE(static_cast<int>(column));
        TPlayerScores card = CardWith({{column, WorkedColumn}});
        const CardTotals totals = ComputeTotals(card);
        const auto k = I(column);
        EXPECT_EQ(totals.USTotal[k], 63);
        EXPECT_EQ(totals.Bonus[k], 35);
        EXPECT_EQ(totals.USGTotal[k], 98);
        EXPECT_EQ(totals.LSTotal[k], 147);
        EXPECT_EQ(totals.ULSTotal[k], 245);
        EXPECT_EQ(totals.ComboTotal[k], weighted[k]);
        // The other two columns are empty and nothing is marked, so the grand total is this
        // column's weighted sum.
        EXPECT_EQ(totals.GrandTotal, weighted[k]);
    }
}

TEST(ComputeTotals, ThreeWorkedColumnsWithOneDoubleMarkMake1670) {
    TPlayerScores card = CardWith(
        {{Column::Single, WorkedColumn}, {Column::Double, WorkedColumn},
         {Column::Triple, WorkedColumn}});
    *card.Mark(Category::Chance, Column::Double) = Marked;
    const CardTotals totals = ComputeTotals(card);
    // A marked cell earns 100 times its column's weight, here 200. The weighted columns give 245 +
    // 490 + 735 = 1470, and the 200 brings that to 1670.
    EXPECT_EQ(totals.BonusFV, (Triple{0, 200, 0}));
    EXPECT_EQ(totals.ComboTotal, (Triple{245, 490, 735}));
    EXPECT_EQ(totals.GrandTotal, 1670);
    EXPECT_EQ(card.TotalScore, 1670);
}

TEST(ComputeTotals, BonusFivarosCountOnlyFilledMarkedCells) {
    struct Case {
        const char* what;
        Category category;
        Column column;
        std::int16_t score;
        Triple bonusFV;
        int lsTotal;
    };
    // A mark on an empty cell earns nothing. The last case uses an upper cell, so its 25 points
    // must not show up in the lower total.
    const Case cases[] = {
        {"marked triple cell", Category::ThreeOfAKind, Column::Triple, 25, {0, 0, 300}, 25},
        {"marked cell that is empty", Category::Chance, Column::Single, EmptyCell, {0, 0, 0}, 0},
        {"marked double cell", Category::Fives, Column::Double, 25, {0, 200, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPlayerScores card = NewPlayerCard("Ann");
        card.Score(c.category, c.column) = c.score;
        *card.Mark(c.category, c.column) = Marked;
        const CardTotals totals = ComputeTotals(card);
        EXPECT_EQ(totals.BonusFV, c.bonusFV);
        EXPECT_EQ(totals.LSTotal[I(c.column)], c.lsTotal);
    }
}

TEST(ComputeTotals, TwoMarkedTripleCellsMake600AndStayOutOfTheWeightedTotal) {
    TPlayerScores card = CardWith(
        {{Column::Triple, {{Category::Fives, 25}, {Category::Chance, 25}}}});
    *card.Mark(Category::Fives, Column::Triple) = Marked;
    *card.Mark(Category::Chance, Column::Triple) = Marked;
    // The marks are worth 2 x 300 = 600, already weighted, and are added after the column is: (25
    // + 25) x 3 = 150, and 150 + 600 = 750. Multiplying them again would give 1800 for the marks.
    const CardTotals totals = ComputeTotals(card);
    EXPECT_EQ(totals.BonusFV[2], 600);
    EXPECT_EQ(totals.ComboTotal[2], 150);
    EXPECT_EQ(totals.GrandTotal, 750);
}

// Adding the empty marker as -1 would let the six open lower cells pull 12 down to 6.
TEST(ComputeTotals, EmptyCellsCountZeroNotMinusOne) {
    TPlayerScores card = CardWith({{Column::Single, {{Category::ThreeOfAKind, 12}}}});
    const CardTotals totals = ComputeTotals(card);
    EXPECT_EQ(totals.LSTotal[0], 12);
    EXPECT_EQ(totals.USTotal[0], 0);
    EXPECT_EQ(totals.GrandTotal, 12);
}

TEST(ComputeTotals, TheWidestReachableCardStaysInsideSixteenBits) {
    // Five alike in every upper cell and in 3 of a kind, 4 of a kind and
    // Chance, every one of them marked; the best of the rest.
    const Entries best{
        {Category::Aces, 5},          {Category::Twos, 10},          {Category::Threes, 15},
        {Category::Fours, 20},        {Category::Fives, 25},         {Category::Sixes, 30},
        {Category::ThreeOfAKind, 30}, {Category::FourOfAKind, 30},   {Category::FullHouse, 25},
        {Category::SmallStraight, 30}, {Category::LargeStraight, 40}, {Category::Fivaro, 50},
        {Category::Chance, 30},
    };
    TPlayerScores card = CardWith(
        {{Column::Single, best}, {Column::Double, best}, {Column::Triple, best}});
    // Three categories are ruled out by name, and Fivaro drops out through its null mark pointer,
    // which is tested before use. Nine marked cells remain per column, six upper and three lower.
    for (Column column : AllColumns)
        for (Category category : AllCategories)
            if (auto* mark = card.Mark(category, column);
                mark && category != Category::FullHouse &&
                category != Category::SmallStraight && category != Category::LargeStraight)
                *mark = Marked;

    const CardTotals totals = ComputeTotals(card);
    // Per column the upper section gives 105 + 35 = 140 and the lower 235, together 375. Weighted,
    // the columns make 2250; nine marks each at 100, 200 and 300 add 5400, for 7650 in all, well
    // under the signed 16-bit limit of 32767.
    EXPECT_EQ(totals.ULSTotal, (Triple{375, 375, 375}));
    EXPECT_EQ(totals.ComboTotal, (Triple{375, 750, 1125}));
    EXPECT_EQ(totals.BonusFV, (Triple{900, 1800, 2700}));
    EXPECT_EQ(totals.GrandTotal, 7650);
    EXPECT_EQ(card.TotalScore, 7650);
}

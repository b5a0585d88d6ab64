/*
 * Follows a score card from NewPlayerCard through writes to its cells and marks, and back to empty
 * through ClearScores. Score and Mark take a category and a column, and the tests write through
 * what they return, so a change lands in the card's own fields. The total is a field of its own,
 * which the tests set and check apart from the cells. The last two tests cover the cut of long
 * names and the order of the captions.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "rules/PlayerScores.h"

using namespace fivaro;

namespace {

// The card is const here, so Mark gives a value to compare with Unmarked, for the Fivaro cells
// too. On a card that can be changed it gives a pointer, which is null for those cells.
bool EveryCellAndMarkIsEmpty(const TPlayerScores& card) {
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            if (card.Score(category, column) != EmptyCell ||
                card.Mark(category, column) != Unmarked)
                return false;
    return true;
}

} // namespace

TEST(PlayerScores, NewCardIsEmptyWithTotalZeroAndTheName) {
    const TPlayerScores card = NewPlayerCard("Ann");
    EXPECT_TRUE(EveryCellAndMarkIsEmpty(card));
    EXPECT_EQ(card.TotalScore, 0);
    EXPECT_EQ(card.Name, "Ann");
    EXPECT_FALSE(card.IsFull());
}

// Ties the accessors to the fields behind them: Single, Double and Triple are indexes 0, 1 and 2,
// and Aces is stored in Ones.
TEST(PlayerScores, CellAccessorsReachTheNamedFields) {
    TPlayerScores card = NewPlayerCard("Ann");
    card.Score(Category::Aces, Column::Single) = 3;
    card.Score(Category::SmallStraight, Column::Double) = 30;
    card.Score(Category::Chance, Column::Triple) = 22;
    *card.Mark(Category::ThreeOfAKind, Column::Triple) = Marked;
    EXPECT_EQ(card.Ones[0], 3);
    EXPECT_EQ(card.SmStr[1], 30);
    EXPECT_EQ(card.Chance[2], 22);
    EXPECT_EQ(card.ThreeKindMark[2], Marked);
}

TEST(PlayerScores, FivaroCellsCarryNoMarkButEveryOtherCategoryDoes) {
    TPlayerScores card = NewPlayerCard("Ann");
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            EXPECT_EQ(card.Mark(category, column) == nullptr, category == Category::Fivaro);
}

TEST(PlayerScores, ACellScoredZeroIsFilled) {
    TPlayerScores card = NewPlayerCard("Ann");
    // A zero is a score like any other and must differ from EmptyCell, or a cell given up for
    // nothing could be filled again.
    card.Score(Category::Fivaro, Column::Single) = 0;
    EXPECT_FALSE(card.IsEmpty(Category::Fivaro, Column::Single));
}

TEST(PlayerScores, ClearScoresEmptiesAFullCardButKeepsTheName) {
    TPlayerScores card = NewPlayerCard("Bob");
    for (Category category : AllCategories)
        for (Column column : AllColumns) {
            // Zeros are enough to make the card full, since IsFull goes by filled cells and not by
            // points.
            card.Score(category, column) = 0;
            // The Fivaro cells have no mark, so the pointer must be tested before it is written
            // through.
            if (auto* mark = card.Mark(category, column))
                *mark = Marked;
        }
    card.TotalScore = 1234;
    ASSERT_TRUE(card.IsFull());

    ClearScores(card);
    EXPECT_TRUE(EveryCellAndMarkIsEmpty(card));
    EXPECT_EQ(card.TotalScore, 0);
    EXPECT_EQ(card.Name, "Bob");
}

TEST(PlayerScores, NamesAreCutToTheirFirst255Characters) {
    struct Case {
        const char* what;
        std::string name;
        std::string expected;
    };
    const std::string a255(255, 'a');
    std::string umlauts;
    for (int i = 0; i < 300; ++i)
        umlauts += "\xC3\xA4"; // a-umlaut, two bytes
    std::string emoji;
    for (int i = 0; i < 256; ++i)
        emoji += "\xF0\x9F\x8E\xB2"; // game die, four bytes

    // The limit is 255 characters, not bytes: 254 letters and one umlaut make 256 bytes yet stay
    // whole, and only the x after them goes. Leading blanks use up the limit too, so two of them
    // leave room for 253 letters.
    const Case cases[] = {
        {"short name", "Ann", "Ann"},
        {"exactly 255", a255, a255},
        {"256 ASCII", a255 + "b", a255},
        {"two-byte letters", umlauts, umlauts.substr(0, 255 * 2)},
        {"four-byte emoji", emoji, emoji.substr(0, 255 * 4)},
        {"multi-byte at the cut", std::string(254, 'a') + "\xC3\xA4" + "x",
         std::string(254, 'a') + "\xC3\xA4"},
        {"blanks count", "  " + a255, "  " + std::string(253, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NewPlayerCard(c.name).Name, c.expected);
    }
}

TEST(PlayerScores, CaptionsFollowTheCardOrder) {
    const char* expected[] = {"Aces",       "Twos",           "Threes",         "Fours",
                              "Fives",      "Sixes",          "3 of a kind",    "4 of a kind",
                              "Full house", "Small Straight", "Large Straight", "Fivaro!",
                              "Chance"};
    for (std::size_t i = 0; i < AllCategories.size(); ++i)
        EXPECT_EQ(CategoryCaption(AllCategories[i]), expected[i]);
}

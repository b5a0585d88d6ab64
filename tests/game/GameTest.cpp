#include <QSignalSpy>

#include <gtest/gtest.h>

#include "game/Game.h"
#include "tests/support/FakeDiceTable.h"

using namespace fivaro;
using fivaro::testing::FakeDiceTable;

namespace {

class GameTest : public ::testing::Test {
protected:
    FakeDiceTable table;
    FaceGenerator faces{11};
    Game game{table, faces};
    QSignalSpy undo{&game, &Game::UndoAvailableChanged};
    QSignalSpy suggestions{&game, &Game::SuggestionsChanged};
    QSignalSpy shown{&game, &Game::CardShown};
    QSignalSpy players{&game, &Game::CurrentPlayerChanged};

    void Start(std::initializer_list<const char*> names) {
        for (const char* name : names)
            game.Players().Add(name);
        game.StartGame();
    }

    // A roll that is never refused: one die marked to roll again.
    void Roll(const DiceFaces& dice) {
        table.Select({0});
        game.StartRoll();
        game.FinishRoll();
        table.faces = dice;
    }

    // A whole turn of the current player, confirmed where the game asks.
    TurnEnd PlayTurn(Category category, Column column, const DiceFaces& dice = {1, 2, 3, 4, 6}) {
        Roll(dice);
        EXPECT_EQ(game.Enter(category, column), EntryRefusal::None);
        if (game.AsksConfirmation())
            game.ConfirmEntry();
        return game.EndTurn();
    }

    const TPlayerScores& Card(int player) { return game.Players().Card(player); }

    bool LastSuggestionsAreClear() const {
        return suggestions.last().at(0).value<Suggested>() == Suggested{};
    }
};

} // namespace

TEST_F(GameTest, StartingAGameShowsTheFirstCardAndClearsOldSuggestions) {
    Start({"Ann", "Bob"});
    EXPECT_TRUE(game.Running());
    EXPECT_EQ(game.CurrentPlayer(), 0);
    EXPECT_EQ(game.CardOnView(), 0);
    EXPECT_EQ(players.last(), (QVariantList{"Ann", "Bob"}));

    // The first tab is on view already when the next game starts; the red
    // names of the last roll must go all the same.
    Roll({1, 2, 3, 4, 5});
    game.ShowScoringSuggestions();
    ASSERT_FALSE(LastSuggestionsAreClear());
    game.ResetCards();
    game.NewGame(true);
    EXPECT_TRUE(LastSuggestionsAreClear());
    EXPECT_EQ(game.Dice().RollCount(), 0);
    EXPECT_EQ(game.CardOnView(), 0);
}

TEST_F(GameTest, AnEntryNeedsOwnCardThenARollThenAnOpenCell) {
    Start({"Ann", "Bob"});
    game.ViewCard(1);
    EXPECT_EQ(game.Enter(Category::Chance, Column::Single), EntryRefusal::NotYourCard);
    game.ViewCard(0);
    EXPECT_EQ(game.Enter(Category::Chance, Column::Single), EntryRefusal::NotRolled);
    EXPECT_FALSE(game.CanUndo()) << "a refusal takes no snapshot";

    Roll({6, 6, 6, 2, 2});
    ASSERT_EQ(game.Enter(Category::FullHouse, Column::Double), EntryRefusal::None);
    EXPECT_EQ(Card(0).FullHouse[1], 25);
    EXPECT_EQ(Card(0).TotalScore, 50) << "the card shown after an entry has its total";
    EXPECT_FALSE(table.shown);
    game.TakeBackEntry();
    EXPECT_TRUE(table.shown);

    game.Players().Card(0).Chance[0] = 20;
    EXPECT_EQ(game.Enter(Category::Chance, Column::Single), EntryRefusal::AlreadyScored);
}

TEST_F(GameTest, AnAcceptedEntryHidesAndUnmarksTheDiceAndClearsTheSuggestions) {
    Start({"Ann"});
    Roll({2, 3, 4, 5, 6});
    table.Select({1, 2});
    game.ShowScoringSuggestions();
    ASSERT_EQ(game.Enter(Category::LargeStraight, Column::Triple), EntryRefusal::None);
    EXPECT_FALSE(table.shown);
    EXPECT_EQ(table.selected, (std::array<bool, DiceCount>{}));
    EXPECT_TRUE(LastSuggestionsAreClear());
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last().at(0).toInt(), 0);
    EXPECT_EQ(shown.last().at(1).value<CardTotals>().GrandTotal, 120)
        << "the card on view with its totals";
}

TEST_F(GameTest, OnePlayerMayUndoFromTheEntryUntilTheNextRoll) {
    Start({"Ann"});
    Roll({1, 1, 2, 3, 4});
    Roll({1, 1, 2, 3, 4});
    ASSERT_EQ(PlayTurn(Category::Chance, Column::Single, {3, 3, 3, 1, 1}), TurnEnd::NextPlayer);
    EXPECT_EQ(game.Players().Caption(0), "Ann (11)");
    EXPECT_TRUE(game.CanUndo());

    game.Undo();
    EXPECT_TRUE(Card(0).IsEmpty(Category::Chance, Column::Single));
    EXPECT_EQ(game.Dice().RollCount(), 3) << "the turn reopens with the rolls it had";
    EXPECT_FALSE(game.Dice().CanRoll());
    EXPECT_EQ(game.Dice().ButtonRoll(), 3);
    EXPECT_EQ(game.Players().Caption(0), "Ann") << "the caption as before the entry";
    EXPECT_EQ(players.last(), (QVariantList{"Ann", ""}));
    EXPECT_TRUE(table.shown);
    EXPECT_FALSE(game.CanUndo());

    ASSERT_EQ(PlayTurn(Category::Chance, Column::Single), TurnEnd::NextPlayer);
    EXPECT_TRUE(game.CanUndo());
    game.StartRoll();
    EXPECT_FALSE(game.CanUndo()) << "a roll withdraws the undo, also before it is refused";
    game.FinishRoll();
}

TEST_F(GameTest, SeveralPlayersConfirmEachEntryOrTakeItBack) {
    Start({"Ann", "Bob"});
    Roll({5, 5, 5, 5, 1});
    ASSERT_EQ(game.Enter(Category::Fives, Column::Single), EntryRefusal::None);
    ASSERT_TRUE(game.AsksConfirmation());
    EXPECT_TRUE(game.CanUndo());

    game.TakeBackEntry();
    EXPECT_TRUE(Card(0).IsEmpty(Category::Fives, Column::Single));
    EXPECT_EQ(game.Dice().RollCount(), 1);
    EXPECT_TRUE(game.CanUndo()) << "after No the command stays, with nothing left to take back";
    game.ViewCard(1);
    game.Undo();
    EXPECT_EQ(game.CardOnView(), 1);
    EXPECT_TRUE(Card(0).IsEmpty(Category::Fives, Column::Single));
    EXPECT_FALSE(game.CanUndo());

    game.ViewCard(0);
    ASSERT_EQ(game.Enter(Category::Fives, Column::Single), EntryRefusal::None);
    game.ConfirmEntry();
    EXPECT_FALSE(game.CanUndo());
    EXPECT_EQ(game.EndTurn(), TurnEnd::NextPlayer);
    EXPECT_EQ(game.CurrentPlayer(), 1);
    EXPECT_EQ(game.CardOnView(), 1);
    EXPECT_EQ(game.Dice().RollCount(), 0);
    EXPECT_EQ(players.last(), (QVariantList{"Bob", "Ann (20)"}));
}

TEST_F(GameTest, TheGameEndsWithTheLastCellOfTheLastPlayer) {
    Start({"Ann", "Bob"});
    int turns = 0;
    TurnEnd end = TurnEnd::NextPlayer;
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            for (int player = 0; player < 2; ++player) {
                ASSERT_EQ(end, TurnEnd::NextPlayer) << "ended after " << turns << " turns";
                end = PlayTurn(category, column, {2, 2, 3, 3, 3});
                ++turns;
            }
    EXPECT_EQ(end, TurnEnd::GameOver);
    EXPECT_EQ(turns, 78);
    EXPECT_FALSE(game.Running());
    EXPECT_FALSE(game.Dice().CanRoll());
    EXPECT_FALSE(game.CanUndo());
    EXPECT_EQ(game.Result(), (GameResult{0, {1}})) << "the same dice every turn: a tie";
    EXPECT_EQ(game.Enter(Category::Chance, Column::Single), EntryRefusal::NotYourCard);

    game.ResetCards();
    EXPECT_EQ(game.Players().Caption(1), "Bob");
    EXPECT_TRUE(Card(1).IsEmpty(Category::Chance, Column::Triple));
    game.NewGame(false);
    EXPECT_EQ(game.Players().Count(), 0);
    EXPECT_TRUE(game.Dice().CanRoll());
}

/*
 * Checks which category captions turn red for the dice on the table, and when they turn black
 * again. The fixture writes the option into the settings file before a game starts, and the tests
 * then compare the list of red captions with the categories that score and still have an open
 * cell. The card on view matters as well as the dice, so some tests fill rows or change tabs
 * first. A later group makes sure no red caption is carried into a new game.
 */
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

using Labels = std::vector<std::string>;

// For the faces 1, 2, 3, 4 and 6: there is no five, so the Fives caption is missing, while 1 to 4
// make the small straight. The order of the faces does not matter.
const Labels StraightOfFiveWithAGap{"lblOnes",  "lblTwos",  "lblThrees", "lblFours",
                                    "lblSixes", "lblSmStr", "lblChance"};

// The option is on from the start, as the settings file says.
class Suggestions : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteSettings("[Options]\nSuggestions=1\n");
    }

    // Switching the option off and on suggests for the dice as they stand.
    void SuggestFor(const DiceFaces& faces) {
        SetFaces(faces);
        Trigger("Scoringsuggestions1");
        Trigger("Scoringsuggestions1");
        // Two toggles end where they began, so this fails if the option was off on entry.
        ASSERT_TRUE(Action("Scoringsuggestions1").isChecked());
    }

    // Plays three whole turns in a row, so it fills one card's row only in a game with a single
    // player.
    void FillRow(const QString& word, const DiceFaces& faces) {
        for (int column = 1; column <= 3; ++column)
            PlayTurn(word + QString::number(column), faces);
    }
};

TEST_F(Suggestions, ChanceIsSuggestedAfterEveryRollUntilItsRowIsFull) {
    StartGameWith({"Ann"});
    for (int column = 1; column <= 3; ++column) {
        SCOPED_TRACE(column);
        for (int roll = 1; roll <= 3; ++roll) {
            Roll();
            EXPECT_TRUE(IsRed("lblChance"));
            // Marks a die, as the next roll would otherwise be refused for want of a selection.
            ClickDie(roll);
        }
        DoubleClick(QString("Chance%1").arg(column));
        EXPECT_EQ(RedCategories(), Labels{});
    }
    Roll();
    EXPECT_FALSE(IsRed("lblChance"));
}

TEST_F(Suggestions, TheDiceAndTheOpenCellsDecideWhichCaptionsTurnRed) {
    struct Case {
        const char* what;
        bool fivaroRowFilledWithZeros;
        DiceFaces faces;
        Labels red;
    };
    // 2, 3, 2, 3, 3 counts as three of a kind as well as a full house, but five alike does not
    // count as a full house. Once the Fivaro! row is full, only its own caption drops out and the
    // others stay red.
    const Case cases[] = {
        {"a small straight", false, {1, 2, 3, 4, 6}, StraightOfFiveWithAGap},
        {"a full house",
         false,
         {2, 3, 2, 3, 3},
         {"lblTwos", "lblThrees", "lblThreeKind", "lblFullHouse", "lblChance"}},
        {"five alike",
         false,
         {5, 5, 5, 5, 5},
         {"lblFives", "lblThreeKind", "lblFourKind", "lblFv", "lblChance"}},
        {"five alike, Fivaro! row full",
         true,
         {5, 5, 5, 5, 5},
         {"lblFives", "lblThreeKind", "lblFourKind", "lblChance"}},
    };
    StartGameWith({"Ann"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one game, so the row is filled only while its first cell is empty. The
        // faces 1, 2, 3, 4, 6 are not five alike and so score zero there.
        if (c.fivaroRowFilledWithZeros && Text("Fv1").empty())
            FillRow("Fv", {1, 2, 3, 4, 6});
        // True for the first case and again after FillRow, which ends its last turn. The other
        // cases go on with the roll already made.
        if (window->Rolls() == 0)
            Roll();
        SuggestFor(c.faces);
        EXPECT_EQ(RedCategories(), c.red);
    }
}

TEST_F(Suggestions, SwitchingOffAndOnAgainShowsTheSame) {
    StartGameWith({"Ann"});
    // With this row full, the set that comes back must still leave Chance out, so the open cells
    // have to be looked at again.
    FillRow("Chance", {1, 2, 3, 4, 5});
    Roll();
    const Labels shown = RedCategories();
    ASSERT_FALSE(shown.empty());

    Trigger("Scoringsuggestions1");
    EXPECT_EQ(RedCategories(), Labels{});
    Trigger("Scoringsuggestions1");
    EXPECT_EQ(RedCategories(), shown);
}

TEST_F(Suggestions, NewPlayersStartBlackWhenTheFileHasTurnedTheOptionOff) {
    StartGameWith({"Ann"});
    Roll();
    ASSERT_FALSE(RedCategories().empty());

    // Another copy of the game has switched the option off in the meantime.
    WriteSettings("[Options]\nSuggestions=0\n");
    boxes.Answer(false); // new players
    dialogs.Then([](QDialog& dialog) { EnterPlayers(dialog, {"Bob"}); });
    Trigger("NewGame1");

    // Starting with new players has read the file again, which overrides the check the menu had.
    EXPECT_FALSE(Action("Scoringsuggestions1").isChecked());
    EXPECT_EQ(RedCategories(), Labels{});
}

TEST_F(Suggestions, SwitchedOnBeforeTheFirstRollTheyFollowTheHiddenDice) {
    StartGameWith({"Ann"});
    // This first trigger switches the option off, so the faces are set with no suggestions
    // showing. Only the second trigger below can turn captions red.
    Trigger("Scoringsuggestions1");
    SetFaces({6, 4, 3, 2, 1});
    ASSERT_TRUE(Die(1).isHidden());

    Trigger("Scoringsuggestions1");
    EXPECT_EQ(RedCategories(), StraightOfFiveWithAGap);
}

TEST_F(Suggestions, ARollWithAnotherCardOnViewLooksAtThatCard) {
    StartGameWith({"Ann", "Bob"});
    // The turns alternate, so Ann fills her Ones row and Bob his Chance row. Chance is then open
    // on Ann's card and full on Bob's, which tells the two cards apart below.
    for (int column = 1; column <= 3; ++column) {
        PlayTurn(QString("Ones%1").arg(column), {2, 3, 4, 5, 6});
        PlayTurn(QString("Chance%1").arg(column), {1, 1, 2, 2, 3});
    }

    SelectTab(1);
    Roll();
    // Every roll scores in some upper category, all of them open on Bob's card.
    EXPECT_FALSE(RedCategories().empty());
    EXPECT_FALSE(IsRed("lblChance"));

    // Changing the tab clears the captions and does not suggest anew. SuggestFor then works from
    // Ann's card, where Chance is open.
    SelectTab(0);
    EXPECT_EQ(RedCategories(), Labels{});
    SuggestFor(window->DiceValues());
    EXPECT_TRUE(IsRed("lblChance"));
}

TEST_F(Suggestions, ARefusedRollSuggestsForTheDiceLeftOnTheTable) {
    StartGameWith({"Ann"});
    Roll();
    SetFaces({1, 2, 3, 4, 6});
    boxes.Clear();

    // No die is marked, so this second roll is refused and the faces set above stay. The
    // suggestions are worked out for them all the same.
    Roll();
    EXPECT_EQ(boxes.Texts(), QStringList{NoDiceSelectedText});
    EXPECT_EQ(RedCategories(), StraightOfFiveWithAGap);
}

} // namespace

// A new game opens on the first tab, which may be on view already: the red
// names of the last roll must not survive into it, whoever plays next.
TEST_F(Suggestions, NoneSurviveIntoTheNextGame) {
    struct Case {
        const char* what;
        QStringList players;
        bool samePlayers;
    };
    const Case cases[] = {
        {"one player, the same again", {"Ann"}, true},
        {"two players, the same again", {"Ann", "Bob"}, true},
        {"one player, new players", {"Ann"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        StartGameWith(c.players);
        Roll();
        ASSERT_FALSE(RedCategories().empty());

        boxes.Answer(c.samePlayers);
        if (!c.samePlayers)
            dialogs.Then([](QDialog& dialog) { EnterPlayers(dialog, {"Cid"}); });
        Trigger("NewGame1");
        // Shows that the new game has really begun, so that the empty list below belongs to it and
        // not to the old one.
        EXPECT_EQ(RollButton().text(), "&Roll #1");
        EXPECT_EQ(RedCategories(), Labels{});
    }
}

/*
 * Checks what a double-click on a score cell does: it is either refused with a single message, or
 * it fills the cell, hides the dice and, with two players, asks for confirmation before the turn
 * passes. An entry needs a roll but the tests need known dice, so they roll first and then set the
 * faces. Scene is compared before and after wherever an action must leave things as they were.
 * Answers to the confirmation are queued before the double-click, since the question opens during
 * that call.
 */
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

using Kind = ScriptedMessageBoxes::Kind;

class Scoring : public MainWindowTest {
protected:
    bool UndoEnabled() const { return Action("Undo1").isEnabled(); }

    // Suggestions drawn afresh for the card on view, so that a refusal can be
    // seen to leave them alone.
    void ShowSuggestionsAgain() {
        // The command is a toggle, so triggering it twice redraws the suggestions and leaves the
        // option as it was.
        Trigger("Scoringsuggestions1");
        Trigger("Scoringsuggestions1");
    }

    // Callers clear the boxes just before the double-click, because earlier ones would add to the
    // count. The ASSERT protects the index below, but when it fails it leaves this helper alone
    // and the calling test goes on.
    void ExpectOnlyInformation(const std::string& text) const {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, Kind::Information);
        EXPECT_EQ(boxes.shown[0].text.toStdString(), text);
    }
};

TEST_F(Scoring, TheFirstFailingCheckRefusesTheEntryAndNothingChanges) {
    StartGameWith({"Ann", "Bob"});
    PlayTurn("Chance1", {1, 2, 3, 4, 5});
    // Now both cards have Chance1 filled, and after two turns it is Ann's turn again, which makes
    // tab 0 the own card in the cases below.
    PlayTurn("Chance1", {2, 3, 4, 5, 6});
    Trigger("Scoringsuggestions1");

    struct Case {
        const char* what;
        bool rolled;
        int tab;
        const char* cell;
        const std::string& text;
    };
    // The checks rank as another card, then no roll, then filled cell: the first case fails all
    // three and must name the card. The cases without a roll have to come first, because nothing
    // in the loop takes a roll back.
    const Case cases[] = {
        {"another card, not rolled, filled cell", false, 1, "Chance1", NotYourCardText},
        {"another card, not rolled, open cell", false, 1, "Ones2", NotYourCardText},
        {"own card, not rolled, filled cell", false, 0, "Chance1", NotRolledText},
        {"own card, not rolled, open cell", false, 0, "Ones2", NotRolledText},
        {"another card, rolled, filled cell", true, 1, "Chance1", NotYourCardText},
        {"another card, rolled, open cell", true, 1, "Ones2", NotYourCardText},
        {"own card, rolled, filled cell", true, 0, "Chance1", AlreadyScoredText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rolls once for all the rolled cases, since a refusal leaves the count standing. The
        // click gives the refusals a selected die to leave alone.
        if (c.rolled && window->Rolls() == 0) {
            Roll();
            ClickDie(2);
        }
        SelectTab(c.tab);
        ShowSuggestionsAgain();
        // Taken after the tab change and the redraw, which would otherwise show up as differences.
        const auto before = Scene();
        boxes.Clear();

        DoubleClick(c.cell);
        ExpectOnlyInformation(c.text);
        EXPECT_EQ(Scene(), before);
        // The confirmed entries above left nothing to undo, so an enabled command here would mean
        // that the refusal had taken a snapshot.
        EXPECT_FALSE(UndoEnabled());
    }
}

TEST_F(Scoring, ARefusedEntryTakesNoSnapshot) {
    StartGameWith({"Ann"});
    Roll();
    SetFaces({1, 2, 3, 4, 5});
    const auto beforeEntry = Scene();
    DoubleClick("Chance1");
    ASSERT_TRUE(UndoEnabled());

    // One roll makes one entry: the turn has passed and nothing is rolled yet.
    for (const QString cell : {"Chance1", "Ones1"}) {
        SCOPED_TRACE(cell.toStdString());
        boxes.Clear();
        // Chance1 is filled and Ones1 is open, yet both give the same message, because the missing
        // roll is found before the filled cell.
        DoubleClick(cell);
        ExpectOnlyInformation(NotRolledText);
        EXPECT_TRUE(UndoEnabled());
    }
    // Undo still takes back the entry, not a refusal.
    Trigger("Undo1");
    EXPECT_EQ(Scene(), beforeEntry);
}

TEST_F(Scoring, TheCellTakesTheValueOfItsCategoryForTheDice) {
    struct Case {
        const char* cell;
        DiceFaces faces;
        const char* value;
    };
    // Three and four of a kind count all five dice, so 3 + 5 + 3 + 6 + 3 gives 20. The small
    // straight is found in any order: 6, 4, 1, 3, 2 contains 1 to 4. Four twos and a three are no
    // full house and score 0.
    const Case cases[] = {
        {"Ones2", {1, 1, 3, 1, 6}, "3"},       {"Sixes3", {6, 6, 1, 6, 2}, "18"},
        {"ThreeKind2", {3, 5, 3, 6, 3}, "20"}, {"ThreeKind3", {3, 3, 5, 5, 6}, "0"},
        {"FourKind1", {2, 2, 6, 2, 2}, "14"},  {"FullHouse3", {2, 3, 2, 3, 3}, "25"},
        {"FullHouse1", {2, 2, 2, 2, 3}, "0"},  {"SmStr1", {6, 4, 1, 3, 2}, "30"},
        {"LgStr2", {2, 3, 4, 5, 6}, "40"},     {"LgStr3", {1, 2, 3, 4, 6}, "0"},
        {"Fv2", {4, 4, 4, 4, 4}, "50"},        {"Chance3", {6, 5, 4, 3, 1}, "19"},
    };
    StartGameWith({"Ann"});
    // One game serves all the cases, so each needs a cell that no other case uses.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        PlayTurn(c.cell, c.faces);
        EXPECT_EQ(Text(c.cell), c.value);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Scoring, AFiveAlikeEarnsABonusFivaroOnceEveryFivaroCellIsFilled) {
    struct Step {
        const char* cell;
        DiceFaces faces;
        const char* value;
        // True when the entry earns a bonus Fivaro, which turns its text red.
        bool marked;
        // Expected texts of BonusFV1 to BonusFV3 after this step. They build up over the steps of
        // a game.
        std::array<const char*, 3> bonusFivaros;
    };
    struct Game {
        const char* what;
        std::vector<Step> steps;
    };
    // In the first game the five fives in Fives1 earn nothing because Fv3 is still open. Once it
    // is filled, five alike add 100, 200 or 300 depending on the column of the cell. The five
    // sixes put into Ones3 score 0 there and earn no bonus. The second game shows that Fivaro
    // cells filled with 0 open the way to the bonus just as well.
    const Game games[] = {
        {"Fivaro cells filled with 50",
         {
             {"Fv1", {1, 1, 1, 1, 1}, "50", false, {"0", "0", "0"}},
             {"Fv2", {2, 2, 2, 2, 2}, "50", false, {"0", "0", "0"}},
             {"Fives1", {5, 5, 5, 5, 5}, "25", false, {"0", "0", "0"}},
             {"Fv3", {3, 3, 3, 3, 3}, "50", false, {"0", "0", "0"}},
             {"Fours1", {4, 4, 4, 4, 4}, "20", true, {"100", "0", "0"}},
             {"Fours2", {4, 4, 4, 4, 4}, "20", true, {"100", "200", "0"}},
             {"Chance3", {6, 6, 6, 6, 6}, "30", true, {"100", "200", "300"}},
             {"Ones3", {6, 6, 6, 6, 6}, "0", false, {"100", "200", "300"}},
             {"Twos1", {2, 2, 2, 2, 1}, "8", false, {"100", "200", "300"}},
         }},
        {"Fivaro cells filled with 0",
         {
             {"Fv1", {1, 2, 3, 4, 6}, "0", false, {"0", "0", "0"}},
             {"Fv2", {1, 1, 2, 2, 3}, "0", false, {"0", "0", "0"}},
             {"Fv3", {6, 5, 4, 3, 2}, "0", false, {"0", "0", "0"}},
             {"ThreeKind1", {5, 5, 5, 5, 5}, "25", true, {"100", "0", "0"}},
         }},
    };
    StartGameWith({"Ann"});
    for (const Game& game : games) {
        SCOPED_TRACE(game.what);
        boxes.Answer(true); // same players
        // Empties the card, so that the second game can fill the same Fivaro cells again.
        Trigger("NewGame1");
        for (const Step& step : game.steps) {
            SCOPED_TRACE(step.cell);
            PlayTurn(step.cell, step.faces);
            EXPECT_EQ(Text(step.cell), step.value);
            EXPECT_EQ(ColourOf(step.cell), step.marked ? RedText : BlackText);
            for (int column = 1; column <= 3; ++column)
                EXPECT_EQ(Text(QString("BonusFV%1").arg(column)),
                          step.bonusFivaros[static_cast<std::size_t>(column - 1)]);
        }
    }
}

TEST_F(Scoring, AnEntryHidesAndDeselectsTheDiceAndAloneNeedsNoConfirmation) {
    StartGameWith({"Ann"});
    Roll();
    ClickDie(1);
    ClickDie(4);
    DoubleClick("Chance1");

    EXPECT_TRUE(boxes.shown.empty());
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        EXPECT_TRUE(Die(number).isHidden());
        EXPECT_FALSE(Selected(number));
    }
    // A lone player is asked nothing, so undo is the way to take an entry back and stays enabled
    // after it.
    EXPECT_TRUE(UndoEnabled());
}

TEST_F(Scoring, WithTwoPlayersTheCardShowsTheEntryBeforeTheQuestion) {
    CreateWatchedWindow();
    StartGameWith({"Ann", "Bob"});
    Trigger("Scoringsuggestions1");
    Roll();
    ClickDie(2);
    SetFaces({6, 6, 5, 6, 6});
    ASSERT_FALSE(RedCategories().empty());

    std::vector<std::string> seenWhenAsked;
    // Runs while the question is open, between the entry and the answer. It only records what it
    // sees, and the comparison follows once the double-click has returned.
    watchedBoxes.onShown = [&](const QString&) {
        bool diceHidden = true;
        for (int number = 1; number <= 5; ++number)
            diceHidden = diceHidden && Die(number).isHidden() && !Selected(number);
        seenWhenAsked = {Text("FourKind2"),
                         Text("ComboTotal2"),
                         Text("GrandTotal"),
                         diceHidden ? "dice hidden" : "dice shown",
                         RedCategories().empty() ? "no suggestions" : "suggestions",
                         UndoEnabled() ? "undo" : "no undo",
                         Text("txtCurrentPlayer")};
    };
    boxes.Answer(true);
    DoubleClick("FourKind2");

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Confirm);
    EXPECT_EQ(boxes.shown[0].text, SatisfiedText);
    // The dice 6 + 6 + 5 + 6 + 6 give 29, and column 2 counts double, so both totals show 58. Ann
    // is still the current player at this moment.
    EXPECT_EQ(seenWhenAsked, (std::vector<std::string>{"29", "58", "58", "dice hidden",
                                                       "no suggestions", "undo", "Ann"}));
    // Yes makes the entry final: undo closes and the turn goes to Bob.
    EXPECT_FALSE(UndoEnabled());
    EXPECT_EQ(Text("txtCurrentPlayer"), "Bob");
}

TEST_F(Scoring, NoTakesTheEntryBackAndTheSameDiceCanBeEnteredElsewhere) {
    StartGameWith({"Ann", "Bob"});
    Roll();
    ClickDie(1);
    // A second roll with a mark takes the turn past its opening state, so No has to restore more
    // than a fresh first roll.
    Roll();
    SetFaces({3, 1, 4, 1, 5});
    const auto before = Scene();

    boxes.Answer(false);
    DoubleClick("Chance1");
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(Scene(), before);
    EXPECT_TRUE(UndoEnabled());

    boxes.Answer(true);
    // No new roll is needed, because No gave the dice back: 3 + 1 + 4 + 1 + 5 = 14.
    DoubleClick("Chance2");
    // The confirmed entry has passed the turn to Bob, so Ann's card is selected before her cells
    // are read.
    SelectTab(0);
    EXPECT_EQ(Text("Chance1"), "");
    EXPECT_EQ(Text("Chance2"), "14");
    EXPECT_EQ(Text("txtCurrentPlayer"), "Bob");
}

TEST_F(Scoring, OneRollMakesOneEntry) {
    for (const QStringList& names : {QStringList{"Ann"}, QStringList{"Ann", "Bob"}}) {
        SCOPED_TRACE(names.size());
        // Discards the window of the previous round, so that each list of names starts without a
        // game in progress.
        window.reset();
        StartGameWith(names);
        PlayTurn("Chance1", {1, 2, 3, 4, 5});
        boxes.Clear();
        // With one player this is the same card again, with two it is Bob's. Either way the cell
        // is open and the missing roll alone causes the refusal.
        DoubleClick("Ones1");
        ExpectOnlyInformation(NotRolledText);
        EXPECT_EQ(Text("Ones1"), "");
    }
}

// Captions carry running totals, so a player named "Ann (5)" and a player Ann
// with 5 points have tabs that read alike; the tab itself tells their cards apart.
TEST_F(Scoring, PlayersWhoseCaptionsReadAlikeCannotScoreOnEachOthersCards) {
    StartGameWith({"Ann", "Ann (5)"});
    // The single five gives Ann 5 points and the caption "Ann (5)", the same text as the bare name
    // of the other player.
    PlayTurn("Fives1", {5, 1, 2, 3, 4});
    ASSERT_EQ(Tabs().tabText(0), "Ann (5)");
    ASSERT_EQ(Tabs().tabText(1), "Ann (5)");
    ASSERT_EQ(Text("txtCurrentPlayer"), "Ann (5)");

    struct Case {
        const char* what;
        int own;
        int other;
    };
    // The order follows the turns: the player named "Ann (5)" is up first, and the entry that ends
    // the first case hands the turn to Ann for the second.
    const Case cases[] = {
        {"Ann (5) on the card of Ann", 1, 0},
        {"Ann on the card of Ann (5)", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Roll();
        SelectTab(c.other);
        const auto before = Scene();
        boxes.Clear();
        DoubleClick("Ones1");
        ExpectOnlyInformation(NotYourCardText);
        EXPECT_EQ(Scene(), before);

        SelectTab(c.own);
        boxes.Answer(true);
        // No die shows a one, so the entry is worth 0 and adds no points to the card.
        SetFaces({2, 3, 4, 5, 6});
        DoubleClick("Ones1");
        // The other tab comes to the front because the entry was accepted on the own card and the
        // turn has passed.
        EXPECT_EQ(Tabs().currentIndex(), c.other);
    }
}

TEST_F(Scoring, NamesShowExactlyAsTyped) {
    // Each name holds something a display could interpret: an ampersand that marks a shortcut key,
    // rich text tags, and the place markers that QString::arg fills in.
    const QStringList names{"A&B", "<b>Bo</b>", "%1 %2"};
    StartGameWith(names);
    EXPECT_EQ(Find<QLabel>("txtCurrentPlayer").textFormat(), Qt::PlainText);
    EXPECT_EQ(Find<QLabel>("txtNextUp").textFormat(), Qt::PlainText);
    EXPECT_EQ(Text("txtCurrentPlayer"), "A&B");
    EXPECT_EQ(Text("txtNextUp"), "<b>Bo</b>");

    // Everyone plays one turn worth 15, after which the first player is up again.
    for (int player = 0; player < names.size(); ++player)
        PlayTurn("Chance1", {1, 2, 3, 4, 5});
    // For the first player the expected caption is "A&&B (15)", while the name labels checked at
    // the end keep the single ampersand.
    for (int player = 0; player < names.size(); ++player) {
        SCOPED_TRACE(player);
        // The bar draws a doubled ampersand as one and takes no rich text.
        EXPECT_EQ(Tabs().tabText(player).toStdString(),
                  QString(names[player] + " (15)").replace("&", "&&").toStdString());
    }
    EXPECT_EQ(Text("txtCurrentPlayer"), "A&B (15)");
    EXPECT_EQ(Text("txtNextUp"), "<b>Bo</b> (15)");
}

} // namespace

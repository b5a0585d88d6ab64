/*
 * Checks what the scorecard displays: cell texts and colours, totals and tab captions, and how
 * these follow tab changes, undo and a new game. The tests play turns with chosen faces through
 * PlayTurn and read the labels back as text. The totals test also fills a card of its own beside
 * the window and takes its expected numbers from ComputeTotals. The cells show one card at a time,
 * so with two players it matters which tab is in front.
 */
#include "rules/Totals.h"
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

class ScorecardView : public MainWindowTest {
protected:
    // Reads the card on view only. An open cell shows no text, which tells it apart from a cell
    // scored with 0, while a total without points does show 0.
    void ExpectEmptyCard() const {
        for (const QString& name : CellNames()) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(Text(name), "");
        }
        for (const QString& name : TotalNames()) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(Text(name), "0");
        }
    }
};

TEST_F(ScorecardView, AnEmptyCardShowsNoEntriesAndZeroInEveryTotal) {
    StartGameWith({"Ann"});
    EXPECT_EQ(window->findChildren<ScoreCellLabel*>().size(), 39);
    ExpectEmptyCard();
}

TEST_F(ScorecardView, AnEntryOfZeroShowsABlackZeroAndFillsTheCell) {
    StartGameWith({"Ann"});
    PlayTurn("Sixes1", {1, 2, 3, 4, 5});
    EXPECT_EQ(Text("Sixes1"), "0");
    EXPECT_EQ(ColourOf("Sixes1"), BlackText);

    Roll();
    // The faces 1 to 5 held no six, so the cell was scored with 0. Trying it again proves that
    // such a zero fills the cell, and the refusal leaves the roll count at 1.
    DoubleClick("Sixes1");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{AlreadyScoredText});
    EXPECT_EQ(window->Rolls(), 1);
}

TEST_F(ScorecardView, ABonusFivaroIsRedAndGoneWithItsUndoWhileFivaroCellsStayBlack) {
    StartGameWith({"Ann"});
    for (const QString cell : {"Fv1", "Fv2", "Fv3"}) {
        PlayTurn(cell, {2, 2, 2, 2, 2});
        EXPECT_EQ(Text(cell), "50");
        EXPECT_EQ(ColourOf(cell), BlackText);
    }

    // All three Fivaro cells are filled by now, so five fives score 25 in the cell and also earn
    // the bonus of column 2, which is 200.
    PlayTurn("Fives2", {5, 5, 5, 5, 5});
    EXPECT_EQ(Text("Fives2"), "25");
    EXPECT_EQ(ColourOf("Fives2"), RedText);
    EXPECT_EQ(Text("BonusFV2"), "200");

    Trigger("Undo1");
    EXPECT_EQ(Text("Fives2"), "");
    EXPECT_EQ(Text("BonusFV2"), "0");
}

TEST_F(ScorecardView, TheTotalsShowWhatTheCardAddsUpTo) {
    using enum Category;
    using enum Column;
    struct Entry {
        const char* cell;
        Category category;
        Column column;
        DiceFaces faces;
        std::int16_t score;
        bool marked;
    };
    // Column 1 passes the upper bonus; column 3 earns a bonus Fivaro.
    const Entry entries[] = {
        {"Sixes1", Sixes, Single, {6, 6, 6, 6, 2}, 24, false},
        {"Fives1", Fives, Single, {5, 5, 5, 5, 1}, 20, false},
        {"Fours1", Fours, Single, {4, 4, 4, 4, 2}, 16, false},
        {"Threes1", Threes, Single, {3, 3, 3, 1, 2}, 9, false},
        {"Chance2", Chance, Double, {6, 6, 5, 5, 4}, 26, false},
        {"LgStr2", LargeStraight, Double, {2, 3, 4, 5, 6}, 40, false},
        {"Fv1", Fivaro, Single, {3, 3, 3, 3, 3}, 50, false},
        {"Fv2", Fivaro, Double, {1, 2, 3, 4, 6}, 0, false},
        {"Fv3", Fivaro, Triple, {1, 1, 1, 1, 1}, 50, false},
        {"Fives3", Fives, Triple, {5, 5, 5, 5, 5}, 25, true},
        {"ThreeKind3", ThreeOfAKind, Triple, {2, 2, 2, 5, 6}, 17, false},
    };
    StartGameWith({"Ann"});
    TPlayerScores card = NewPlayerCard("Ann");
    // The order of the entries matters: the three Fivaro cells must be filled before Fives3, or
    // its five fives would earn no mark. Fv2 holds 0 and still counts as filled. The upper cells
    // of column 1 add up to 24 + 20 + 16 + 9 = 69.
    for (const Entry& entry : entries) {
        PlayTurn(entry.cell, entry.faces);
        // The score comes from the table and not from the window, so a wrong value in a cell
        // cannot slip into the expected totals.
        card.Score(entry.category, entry.column) = entry.score;
        if (entry.marked)
            *card.Mark(entry.category, entry.column) = Marked;
    }
    const CardTotals totals = ComputeTotals(card);
    // Makes sure the entries really reach the bonus; without it the Bonus row would prove little.
    ASSERT_EQ(totals.Bonus[0], UpperBonus);

    // Triple is qualified because the using enum above brings in an enumerator of that name, which
    // hides the type inside this function.
    const std::pair<QString, fivaro::Triple> rows[] = {
        {"USTotal", totals.USTotal},         {"Bonus", totals.Bonus},
        {"USGTotal", totals.USGTotal},       {"LSTotal", totals.LSTotal},
        {"USTotalXfer", totals.USTotalXfer}, {"ULSTotal", totals.ULSTotal},
        {"ComboTotal", totals.ComboTotal},   {"BonusFV", totals.BonusFV},
    };
    for (const auto& [word, values] : rows)
        for (int column = 1; column <= 3; ++column) {
            const QString name = word + QString::number(column);
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(Text(name), std::to_string(values[static_cast<std::size_t>(column - 1)]));
        }
    EXPECT_EQ(Text("GrandTotal"), std::to_string(totals.GrandTotal));
    EXPECT_EQ(Tabs().tabText(0).toStdString(), "Ann (" + std::to_string(totals.GrandTotal) + ")");
}

TEST_F(ScorecardView, AnotherTabShowsThatCardWithEveryCaptionBlack) {
    StartGameWith({"Ann", "Bob"});
    PlayTurn("Chance1", {6, 6, 6, 5, 5});
    Trigger("Scoringsuggestions1");
    Roll();
    ASSERT_FALSE(RedCategories().empty());

    // The turn is Bob's, so the suggestions belong to his card and must not carry over to Ann's,
    // where 6 + 6 + 6 + 5 + 5 = 28 is the sole entry.
    SelectTab(0);
    EXPECT_EQ(Text("Chance1"), "28");
    EXPECT_EQ(Text("GrandTotal"), "28");
    EXPECT_TRUE(RedCategories().empty());

    SelectTab(1);
    EXPECT_EQ(Text("Chance1"), "");
    EXPECT_EQ(Text("GrandTotal"), "0");
}

TEST_F(ScorecardView, ANewGameWithTheSamePlayersStartsFromBareNamesAndEmptyCards) {
    CreateWatchedWindow();
    StartGameWith({"Ann", "Bob"});
    PlayTurn("Chance1", {6, 6, 6, 5, 5});
    PlayTurn("Chance1", {1, 1, 1, 2, 2});
    // A third turn makes Bob the current player, so the return to tab 0 after the new game is a
    // real change.
    PlayTurn("Ones1", {1, 1, 3, 4, 5});
    ASSERT_EQ(Tabs().currentIndex(), 1);

    std::vector<std::string> seenWhenAsked;
    // Runs while the question is open and records that the captions have already lost their totals
    // and both player fields are blank before the answer is given.
    watchedBoxes.onShown = [&](const QString&) {
        seenWhenAsked = {Tabs().tabText(0).toStdString(), Tabs().tabText(1).toStdString(),
                         Text("txtCurrentPlayer"), Text("txtNextUp")};
    };
    boxes.Clear();
    boxes.Answer(true);
    Trigger("NewGame1");

    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Do you want to play with the same players?"});
    EXPECT_EQ(seenWhenAsked, (std::vector<std::string>{"Ann", "Bob", "", ""}));
    EXPECT_EQ(Tabs().currentIndex(), 0);
    EXPECT_EQ(Text("txtCurrentPlayer"), "Ann");
    EXPECT_EQ(Text("txtNextUp"), "Bob");
    // Covers the first tab, which the new game has just brought to the front.
    ExpectEmptyCard();
}

} // namespace

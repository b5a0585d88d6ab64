/*
 * Tests that a game cut short is recorded well enough to be continued later. One test runs through
 * a table of ways to cut a game: each pass plays the same opening, notes the cards and tab
 * captions, runs the cut, and compares the resumed game with what was noted. The records and
 * settings files carry the game from one window to the next, so they are removed before each pass.
 */
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using fivaro::testing::MainWindowTest;

namespace {

class ContinueGameTest : public MainWindowTest {
protected:
    std::vector<TPlayerScores> Cards() const {
        std::vector<TPlayerScores> cards;
        for (int i = 0; i < window->CurrentGame().Players().Count(); ++i)
            cards.push_back(window->CurrentGame().Players().Card(i));
        return cards;
    }

    std::vector<std::string> TabCaptions() const {
        std::vector<std::string> captions;
        for (int tab = 0; tab < Tabs().count(); ++tab)
            captions.push_back(Tabs().tabText(tab).toStdString());
        return captions;
    }

    bool ContinueOffered() const { return Action("ContinueGame1").isEnabled(); }
};

// Ann and Bob play three turns with Quick Roll on, and Bob has rolled in the
// fourth when the game is cut short; then another game begins. Continue
// Last Game takes theirs up again at the start of Bob's turn.
TEST_F(ContinueGameTest, AGameCutShortIsTakenUpAtTheStartOfItsTurnInProgress) {
    const std::vector<std::pair<const char*, std::function<void()>>> cuts{
        {"by New Game, with the same players",
         [this] {
             boxes.Answer(true);
             Trigger("NewGame1");
         }},
        {"by a kill, and a new run with other players",
         [this] {
             window.reset();
             StartGameWith({"Cid"});
         }},
    };
    for (const auto& [how, cut] : cuts) {
        SCOPED_TRACE(how);
        window.reset();
        // The window goes first, then its files, so each pass starts with nothing to continue and
        // with default settings.
        QFile::remove(RecordsPath());
        QFile::remove(SettingsPath());
        StartGameWith({"Ann", "Bob"});
        EXPECT_FALSE(ContinueOffered());
        Trigger("QuickRoll1");
        PlayTurn("Sixes1", {6, 6, 6, 1, 2});
        PlayTurn("Chance3", {5, 5, 4, 4, 3});
        // Ann, Bob and Ann have now made one entry each, so the roll that follows is Bob's, player
        // 1. That roll is not an entry and must be gone after the resume: Rolls() is 0 again.
        PlayTurn("Fv2", {4, 4, 4, 4, 4});
        Roll();
        EXPECT_FALSE(ContinueOffered()) << "entries stand in the game";
        const std::vector<TPlayerScores> cards = Cards();
        const std::vector<std::string> captions = TabCaptions();

        cut();
        // Quick Roll is turned off before the resume, so finding it checked afterwards can only
        // come from the continued game and not from the settings left behind.
        if (Action("QuickRoll1").isChecked())
            Trigger("QuickRoll1");
        ASSERT_TRUE(ContinueOffered());
        Trigger("ContinueGame1");

        EXPECT_EQ(Cards(), cards);
        EXPECT_EQ(TabCaptions(), captions);
        EXPECT_EQ(window->CurrentGame().CurrentPlayer(), 1);
        EXPECT_EQ(Tabs().currentIndex(), 1);
        EXPECT_EQ(Text("txtCurrentPlayer"), captions[1]);
        EXPECT_EQ(window->Rolls(), 0);
        EXPECT_EQ(RollButton().text().toStdString(), "&Roll #1");
        EXPECT_TRUE(Action("QuickRoll1").isChecked()) << "the options it was played with";
        EXPECT_FALSE(ContinueOffered()) << "the game that gave way is gone";

        // It goes on where it stood, recorded in its own row.
        PlayTurn("Ones1", {1, 1, 1, 2, 3});
        EXPECT_EQ(window->CurrentGame().CurrentPlayer(), 0);
        // Three ones in the single column make 3, on Bob's card. The turn then passes to Ann,
        // player 0.
        EXPECT_EQ(window->CurrentGame().Players().Card(1).Score(Category::Aces, Column::Single), 3);
    }
}

} // namespace

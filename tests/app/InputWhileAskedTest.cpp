#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLockFile>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Dice.h"
#include "game/Game.h"
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

// A box of the game blocks the main window's mouse and keys, but its own
// event loop still delivers what comes by another way: a screen reader's
// action, a queued call, a menu command triggered from outside. The window
// must take none of it while the box is open.
class InputWhileAsked : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        CreateWatchedWindow();
        StartGameWith({"Ann", "Bob"});
    }

    void EnterByScreenReader(const QString& cell) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&Cell(cell));
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        accessible->actionInterface()->doAction(ScoreCellLabel::EnterRollAction);
    }

    // The scene and the menu's checks, the way a player sees them.
    std::vector<std::string> Seen() const {
        std::vector<std::string> seen = Scene();
        for (const char* action : {"Undo1", "ROLLselecteddice1", "KEEPselecteddice1",
                                   "Scoringsuggestions1", "QuickRoll1"})
            seen.push_back(std::string(action) + (Action(action).isChecked() ? " checked" : "") +
                           (Action(action).isEnabled() ? "" : " disabled"));
        return seen;
    }

    // Runs every input while the box with this text is open.
    void RefuseAllWhileAsked(const QString& text) {
        watchedBoxes.onShown = [this, text](const QString& shown) {
            if (shown != text)
                return;
            const auto once = std::exchange(watchedBoxes.onShown, nullptr);
            RefuseAll();
        };
    }

    // Runs every input, each checked to change nothing a player sees and to
    // open no box of its own.
    void RefuseAll() {
        const std::vector<std::pair<const char*, std::function<void()>>> inputs = {
            {"Enter roll on another cell", [&] { EnterByScreenReader("Ones1"); }},
            {"a double click on another cell", [&] { DoubleClick("Twos1"); }},
            {"the Roll button", [&] { Roll(); }},
            {"a die", [&] { ClickDie(2); }},
            {"New Game", [&] { Trigger("NewGame1"); }},
            {"Undo", [&] { Trigger("Undo1"); }},
            {"High Scores", [&] { Trigger("HighScores1"); }},
            {"Statistics", [&] { Trigger("Statistics1"); }},
            {"Game Review", [&] { Trigger("GameReview1"); }},
            {"Continue Last Game", [&] { Trigger("ContinueGame1"); }},
            {"Hint", [&] { Trigger("Hint1"); }},
            {"KEEP selected dice", [&] { Trigger("KEEPselecteddice1"); }},
            {"Scoring suggestions", [&] { Trigger("Scoringsuggestions1"); }},
            {"Quick Roll", [&] { Trigger("QuickRoll1"); }},
            {"About", [&] { Trigger("AboutFivaro1"); }},
            {"Exit", [&] { Trigger("Options1"); }},
            {"another tab", [&] { SelectTab(1); }},
        };
        ++checks_;
        for (const auto& [what, input] : inputs) {
            SCOPED_TRACE(what);
            const std::vector<std::string> before = Seen();
            const std::size_t boxesBefore = boxes.shown.size();
            const int dialogsBefore = dialogs.runs;
            input();
            EXPECT_EQ(Seen(), before);
            EXPECT_EQ(boxes.shown.size(), boxesBefore);
            EXPECT_EQ(dialogs.runs, dialogsBefore);
        }
    }

    int checks_ = 0;
};

} // namespace

TEST_F(InputWhileAsked, NothingIsTakenWhileAnEntryWaitsForItsConfirmation) {
    Roll();
    SetFaces({6, 6, 6, 5, 5});
    // No first: the entry is taken back and the same roll may go elsewhere.
    for (const bool satisfied : {false, true}) {
        SCOPED_TRACE(satisfied ? "Yes" : "No");
        RefuseAllWhileAsked(SatisfiedText);
        boxes.Answer(satisfied);
        DoubleClick("Chance1");
        EXPECT_EQ(checks_, 1);
        checks_ = 0;

        // Exactly the one entry, on Ann's card, and the turn as the answer says.
        const PlayerList& players = window->CurrentGame().Players();
        EXPECT_EQ(players.Card(0).Chance[0], satisfied ? 28 : -1);
        EXPECT_TRUE(players.Card(0).IsEmpty(Category::Aces, Column::Single));
        EXPECT_TRUE(players.Card(0).IsEmpty(Category::Twos, Column::Single));
        EXPECT_TRUE(players.Card(1).IsEmpty(Category::Chance, Column::Single));
        EXPECT_EQ(Text("txtCurrentPlayer"), satisfied ? "Bob" : "Ann");
        EXPECT_EQ(Text("txtNextUp"), satisfied ? "Ann (28)" : "Bob");
        EXPECT_EQ(window->Rolls(), satisfied ? 0 : 1);
        EXPECT_EQ(boxes.Count(SatisfiedText), 1);
        boxes.Clear();
    }
}

TEST_F(InputWhileAsked, NothingIsTakenWhileARollIsRefused) {
    Roll();
    RefuseAllWhileAsked(NoDiceSelectedText);
    Roll(); // no die marked, ROLL selected dice
    EXPECT_EQ(checks_, 1);
    EXPECT_EQ(window->Rolls(), 1);
}

TEST_F(InputWhileAsked, NothingIsTakenWhileTheNextGameIsAskedFor) {
    Roll();
    RefuseAllWhileAsked(SamePlayersText);
    boxes.Answer(true);
    Trigger("NewGame1");
    EXPECT_EQ(checks_, 1);
    EXPECT_EQ(window->Rolls(), 0) << "the new game begins at its first roll";
    EXPECT_TRUE(RollButton().isEnabled());
    EXPECT_EQ(RollButton().text(), "&Roll #1");
}

// Another copy of the game holds the settings file's lock. While an option
// change waits for it, the window's event loop runs, and the game takes none
// of what the loop delivers; at the end of the wait the change is refused.
TEST_F(InputWhileAsked, NothingIsTakenWhileAChangeWaitsForAnotherCopysLock) {
    using namespace std::chrono_literals;
    // The program waits four seconds; a tenth of one shows the same here.
    window = std::make_unique<TfrmFivaro>(FivaroServices{
        watchedBoxes, dialogs, SettingsFile(SettingsPath(), 100ms), FaceGenerator(20261222)});
    window->show();
    StartGameWith({"Ann", "Bob"});
    Roll();
    const QByteArray stored = SettingsText();
    QLockFile otherCopy(SettingsPath() + ".lock");
    ASSERT_TRUE(otherCopy.tryLock(0));

    QMetaObject::invokeMethod(
        window.get(), [this] { RefuseAll(); }, Qt::QueuedConnection);
    Trigger("QuickRoll1");
    EXPECT_EQ(checks_, 1) << "the change never let the event loop run";
    EXPECT_EQ(boxes.Texts(), QStringList{"Unable to write to " + SettingsPath()});
    EXPECT_EQ(SettingsText(), stored);
    EXPECT_EQ(window->Rolls(), 1);
}

/*
 * Drives the new-game dialog with simulated keys, clicks and pastes, then checks the player list,
 * the recorded message boxes and the dialog's result. The base fixture shows a new dialog over an
 * empty list for each test, and its helpers reach the controls by object name. Derived fixtures
 * rerun one test over a table of parameters: two ways to enter the eighth player, three ways to
 * quit, and a set of awkward names. An answer to a question has to be queued before the action
 * that asks it.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/Newgame.h"
#include "game/PlayerList.h"
#include "game/PlayerTabs.h"
#include "tests/support/ScriptedMessageBoxes.h"

using namespace fivaro;
using Kind = fivaro::testing::ScriptedMessageBoxes::Kind;

namespace {

const QString DuplicateNameText = "There is already a player with that name!";
const QString NoPlayersText = "You must first enter at least one player name!";
const QString QuitText = "Do you want to quit the game?";

// The members are built in the order they are declared and destroyed in reverse. The view takes
// the bar and the list, and the dialog takes the list and the boxes, so both must stay below what
// they refer to.
class NewgameDialog : public ::testing::Test {
protected:
    QTabBar tabs;
    PlayerList players;
    PlayerTabs view{tabs, players};
    fivaro::testing::ScriptedMessageBoxes boxes;
    TfrmNewGame dialog{players, boxes, nullptr};

    void SetUp() override {
        dialog.show();
        // Qt reports a focus widget only inside the active window, so the focus checks in the
        // tests depend on this call.
        QApplication::setActiveWindow(&dialog);
    }

    // Looks a control up by type and object name. A missing one throws, which fails the test with
    // the control's name instead of dereferencing null.
    template <class Widget> Widget& Find(const char* name) {
        auto* widget = dialog.findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }
    QLineEdit& NameBox() { return Find<QLineEdit>("PlayerName"); }

    // Typing goes through key events, which only know ASCII; everything else is pasted.
    void Type(const QString& text) { QTest::keyClicks(&NameBox(), text); }
    // Goes through the clipboard and the box's own paste shortcut, so the text passes whatever
    // treatment the box gives to pasted input. The previous clipboard content is replaced.
    void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&NameBox(), Qt::Key_V, Qt::ControlModifier);
    }
    // A click of a key is a press followed by a release; the release is needed because that is
    // when the name is entered.
    void PressEnter() { QTest::keyClick(&NameBox(), Qt::Key_Return); }
    void Enter(const QString& name) {
        Type(name);
        PressEnter();
    }
    void Click(const char* button) {
        QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton);
    }

    QStringList Captions() const {
        QStringList captions;
        for (int i = 0; i < players.Count(); ++i)
            captions << players.Caption(i);
        return captions;
    }
    bool Open() const { return dialog.isVisible(); }
    // Both halves are needed: a cancelled dialog is hidden as well, and only the result tells the
    // two apart.
    bool StartedTheGame() const { return !Open() && dialog.result() == QDialog::Accepted; }
};

} // namespace

TEST_F(NewgameDialog, ShowsTheFormAsLaidOut) {
    EXPECT_EQ(dialog.windowTitle(), "Begin a New Game...");
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // One of these flags being set is enough to fail the check.
    EXPECT_FALSE(dialog.windowFlags().testAnyFlags(
        Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
        Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(dialog.font().pixelSize(), 11);
    EXPECT_TRUE(dialog.font().bold());

    const QLabel& help = Find<QLabel>("lblHelpText");
    EXPECT_EQ(help.text(),
              "To begin this game, type the names of each person who wants to play in the box "
              "below (press Enter after typing each name).  You will see their name appear on the "
              "tabbed scorepad.  When you have entered all players, press the \"Start Game\" "
              "button. ");
    EXPECT_EQ(help.size(), QSize(370, 69));
    // The height that the wrapped text needs at a width of 370 must not exceed the label's 69
    // pixels.
    EXPECT_LE(help.heightForWidth(help.width()), help.height()) << "the whole text must show";
    EXPECT_EQ(help.font().pixelSize(), 13);
    EXPECT_FALSE(help.font().bold());

    const QLabel& label = Find<QLabel>("lblPlayerName");
    EXPECT_EQ(label.text(), "Player Name:");
    EXPECT_LE(label.geometry().right(), NameBox().geometry().left());
    EXPECT_EQ(NameBox().size(), QSize(183, 20));
    EXPECT_EQ(NameBox().font().pixelSize(), 11);
    EXPECT_FALSE(NameBox().font().bold());
    EXPECT_GT(NameBox().y(), help.geometry().bottom());

    struct Button {
        const char* name;
        const char* text;
    };
    // The array is in the expected order from left to right, which the loop below relies on.
    const Button buttons[] = {
        {"StartGameBtn", "&Start Game"}, {"CancelBtn", "&Cancel"}, {"HelpBtn", "&Help"}};
    // Holds the right edge of the button before. A button at x 0 that is 121 wide ends at 120, so
    // the next one may not start left of 120.
    int leftEdge = 0;
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        const QPushButton& button = Find<QPushButton>(b.name);
        EXPECT_EQ(button.text(), b.text);
        EXPECT_EQ(button.size(), QSize(121, 25));
        EXPECT_GT(button.y(), NameBox().geometry().bottom());
        EXPECT_GE(button.x(), leftEdge);
        leftEdge = button.geometry().right();
        EXPECT_TRUE(dialog.rect().contains(button.geometry()));
    }
}

TEST_F(NewgameDialog, OpensWithTheFocusInTheNameBoxAndTabsThroughTheButtonsInOrder) {
    EXPECT_EQ(QApplication::focusWidget(), &NameBox());
    // The key goes to whichever widget has the focus, so each step builds on the one before. The
    // fourth Tab returns to the name box and closes the ring.
    for (const char* next : {"StartGameBtn", "CancelBtn", "HelpBtn", "PlayerName"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Stops the test here, since the next line dereferences the pointer.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    }
}

TEST_F(NewgameDialog, AScreenReaderNamesTheNameBoxByItsLabel) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&NameBox());
    ASSERT_NE(box, nullptr);
    // The accessible name has to match the label's text, colon included.
    EXPECT_EQ(box->text(QAccessible::Name).toStdString(), "Player Name:");
}

TEST_F(NewgameDialog, EnterInAnEmptyBoxDoesNothing) {
    PressEnter();
    EXPECT_EQ(players.Count(), 0);
    // Unlike Start Game with nobody on the list, Enter in an empty box raises no error.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(Open());
    EXPECT_EQ(QApplication::focusWidget(), &NameBox());
}

TEST_F(NewgameDialog, EnterAddsTheNameAtTheRightEndAndReadiesTheBox) {
    Type("Ann");
    // Press and release are sent apart to show which of them enters the name. This is the keypad's
    // Enter, while PressEnter() sends the main Return key, so both are covered.
    QTest::keyPress(&NameBox(), Qt::Key_Enter);
    EXPECT_EQ(players.Count(), 0) << "the name is entered when the key is released";
    QTest::keyRelease(&NameBox(), Qt::Key_Enter);
    Enter("Bob");
    EXPECT_EQ(Captions(), QStringList({"Ann", "Bob"}));
    EXPECT_EQ(players.Card(1).Name, "Bob");
    EXPECT_TRUE(NameBox().text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &NameBox());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(Open()) << "Enter must not press a button as well";
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(NewgameDialog, ANameDifferingOnlyInTheCaseOfAToZIsRefused) {
    Enter("Bob");
    // Differs from the first entry by the case of one letter. It brings up the error, leaves the
    // list alone and clears the box for another try.
    Enter("bob");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Error);
    EXPECT_EQ(boxes.shown[0].text, DuplicateNameText);
    EXPECT_EQ(Captions(), QStringList({"Bob"}));
    EXPECT_TRUE(NameBox().text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), &NameBox());

    // A trailing blank counts as part of the name, so this is a new player: the list grows to two
    // and the number of boxes stays at one.
    Enter("Bob ");
    EXPECT_EQ(Captions(), QStringList({"Bob", "Bob "}));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(NewgameDialog, StartGameAddsATypedNameLastAndStarts) {
    Enter("Ann");
    // Left in the box without Enter; Start Game has to pick it up before it closes the dialog.
    Type("Bob");
    Click("StartGameBtn");
    EXPECT_EQ(Captions(), QStringList({"Ann", "Bob"}));
    EXPECT_TRUE(StartedTheGame());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(NewgameDialog, StartGamePassesOverANameAlreadyOnTheList) {
    Enter("Ann");
    // Entered with Enter this would be refused with an error. Start Game drops it silently and
    // starts with the one player already there.
    Type("ANN");
    Click("StartGameBtn");
    EXPECT_EQ(Captions(), QStringList({"Ann"}));
    EXPECT_TRUE(StartedTheGame());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(NewgameDialog, StartGameWithNobodyAsksForAName) {
    Click("StartGameBtn");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Error);
    EXPECT_EQ(boxes.shown[0].text, NoPlayersText);
    EXPECT_TRUE(Open());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(NewgameDialog, TheHelpButtonDoesNothing) {
    Enter("Ann");
    Type("Bo");
    Click("HelpBtn");
    EXPECT_TRUE(Open());
    EXPECT_EQ(Captions(), QStringList({"Ann"}));
    // Text that is typed but not yet entered must survive the click.
    EXPECT_EQ(NameBox().text(), "Bo");
    EXPECT_TRUE(boxes.shown.empty());
}

namespace {

// The eighth name starts the game at once, whichever way it is entered.
class EighthPlayer : public NewgameDialog, public ::testing::WithParamInterface<bool> {};

} // namespace

TEST_P(EighthPlayer, StartsTheGameOnce) {
    const bool byStartButton = GetParam();
    for (int i = 1; i <= 7; ++i)
        Enter(QString("P%1").arg(i));
    // Seven players must leave the dialog open, or the eighth name would be typed into a closed
    // one.
    ASSERT_TRUE(Open());

    Type("P8");
    if (byStartButton)
        Click("StartGameBtn");
    else
        PressEnter();

    // Exactly eight also shows that the last name is not added twice, once by the entry and again
    // by the start.
    EXPECT_EQ(players.Count(), 8);
    EXPECT_EQ(players.Caption(7), "P8");
    EXPECT_TRUE(StartedTheGame());
    EXPECT_TRUE(boxes.shown.empty());
}

// Bool() supplies false and true, which become the suffixes EnterKey and StartButton in the test
// names.
INSTANTIATE_TEST_SUITE_P(NewgameDialog, EighthPlayer, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "StartButton" : "EnterKey"; });

namespace {

struct QuitWay {
    const char* name;
    // Receives the dialog and the box as arguments because the table is made outside the fixture
    // and has no dialog to capture.
    std::function<void(QDialog&, QLineEdit&)> ask;
};
// GoogleTest finds this function through the parameter's type and uses it to print the parameter
// in its messages.
void PrintTo(const QuitWay& way, std::ostream* out) {
    *out << way.name;
}

class QuitQuestion : public NewgameDialog, public ::testing::WithParamInterface<QuitWay> {
protected:
    void Ask() { GetParam().ask(dialog, NameBox()); }
};

} // namespace

TEST_P(QuitQuestion, NoKeepsEverythingAndYesCancels) {
    Enter("Ann");
    Type("Bo");

    // Queued before Ask(), since the question is raised and answered while the key, click or close
    // is being handled.
    boxes.Answer(false);
    Ask();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Confirm);
    EXPECT_EQ(boxes.shown[0].text, QuitText);
    EXPECT_TRUE(Open());
    EXPECT_EQ(Captions(), QStringList({"Ann"}));
    EXPECT_EQ(NameBox().text(), "Bo");

    boxes.Answer(true);
    Ask();
    // Two boxes for two attempts: quitting after a yes must not ask again while the dialog closes.
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_FALSE(Open());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    NewgameDialog, QuitQuestion,
    ::testing::Values(
        QuitWay{"EscKey", [](QDialog&, QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        QuitWay{"CancelButton",
                [](QDialog& dialog, QLineEdit&) {
                    QTest::mouseClick(dialog.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
                }},
        QuitWay{"WindowClosed", [](QDialog& dialog, QLineEdit&) { dialog.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct NameInput {
    const char* label;
    QString entered;
    QString shown; // empty: nobody is added
};
void PrintTo(const NameInput& input, std::ostream* out) {
    *out << input.label;
}

class NameEntry : public NewgameDialog, public ::testing::WithParamInterface<NameInput> {};

// One character short of the 255 that are kept. Long plus "yz" therefore keeps the y and loses the
// z, and an emoji in that place is kept whole although it takes two QChars.
const QString Long(254, u'x');

} // namespace

TEST_P(NameEntry, TheTabShowsTheNameAsEnteredAndLosesNobody) {
    // Pasted, as the table holds Hebrew, emoji and line breaks that simulated typing cannot
    // deliver.
    Paste(GetParam().entered);
    PressEnter();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(Open());
    // A paste made up of line breaks alone leaves nothing to enter, so Enter behaves as in an
    // empty box.
    if (GetParam().shown.isEmpty()) {
        EXPECT_EQ(players.Count(), 0);
        return;
    }
    ASSERT_EQ(players.Count(), 1);
    EXPECT_EQ(players.Caption(0), GetParam().shown);
    // The card keeps the name as UTF-8 while the caption is a QString, so both forms are compared.
    EXPECT_EQ(players.Card(0).Name, GetParam().shown.toStdString());
}

// Blanks, ampersands and markup stay as they are, while tabs and line breaks vanish without a
// blank in their place: "E\nve" becomes "Eve".
INSTANTIATE_TEST_SUITE_P(
    NewgameDialog, NameEntry,
    ::testing::Values(
        NameInput{"Ampersand", "&Ann", "&Ann"}, NameInput{"Markup", "<b>Bob</b>", "<b>Bob</b>"},
        NameInput{"BlanksOnly", "   ", "   "}, NameInput{"OuterBlanks", " Cid ", " Cid "},
        NameInput{"RightToLeft", "דנה", "דנה"}, NameInput{"AccentAndEmoji", "Zoë 🎲", "Zoë 🎲"},
        NameInput{"TooLong", Long + "yz", Long + "y"},
        NameInput{"TwoByteLetterAtTheCut", Long + "äz", Long + "ä"},
        NameInput{"EmojiAtTheCut", Long + "🎲z", Long + "🎲"},
        NameInput{"PastedLineEnd", "Dee\r\n", "Dee"},
        NameInput{"PastedInnerLineBreak", "E\nve", "Eve"}, NameInput{"PastedTab", "Fay\tG", "FayG"},
        NameInput{"PastedLineSeparator", QString("Gus") + QChar(0x2028), "Gus"},
        NameInput{"PastedBreakOnly", "\r\n", ""}),
    [](const auto& info) { return std::string(info.param.label); });

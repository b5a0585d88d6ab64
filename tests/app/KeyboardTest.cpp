/*
 * Drives the main window by keys, mouse and accessibility actions, and checks where the focus
 * lands and what reaches the card. The fixture's helpers send a key to whichever widget holds the
 * application's focus at that moment, so one key press decides where the next one goes. A game
 * must be started and the window activated before a focus is set or read. Where one case would
 * spoil the game for the next, the test destroys the window and starts a new game for each case.
 */
#include <QAccessible>
#include <QApplication>

#include <functional>

#include "game/ComputerTurns.h"
#include "scorecard/ScoreCellLabel.h"
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

class Keyboard : public MainWindowTest {
protected:
    // Activation arrives as an event. Until it is processed the application may have no focus
    // widget, and Focused() would be null.
    void FocusWindow() {
        window->activateWindow();
        QCoreApplication::processEvents();
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }
    std::string FocusedName() const {
        return Focused() ? Focused()->objectName().toStdString() : "nothing";
    }

    // The assertion leaves only this helper, so a test that presses a key with nothing focused
    // still runs on to its own checks.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_NE(Focused(), nullptr);
        QTest::keyClick(Focused(), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(Keyboard, TabEntersTheCardAtOneCellAndTabLeavesIt) {
    StartGameWith({"Ann", "Bob"});
    // The dice are off the table until the first roll, and Tab passes over hidden widgets.
    Roll();
    FocusWindow();
    RollButton().setFocus();
    for (int die = 1; die <= 5; ++die)
        Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), &Die(5));

    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), "Ones1");
    // One Tab from the first cell must leave the whole card, not step to Ones2.
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), "tsPlayers");
    Press(Qt::Key_Backtab);
    EXPECT_EQ(FocusedName(), "Ones1");

    // The card is entered again where the player left it.
    Press(Qt::Key_Right);
    // Ones1 to Ones2 to Twos2: a cell other than the one first entered, so returning to it proves
    // that the place was remembered.
    Press(Qt::Key_Down);
    ASSERT_EQ(FocusedName(), "Twos2");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Backtab);
    EXPECT_EQ(FocusedName(), "Twos2");
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), &Die(5));
}

TEST_F(Keyboard, TheKeysMoveAcrossTheCardAsItIsLaidOut) {
    StartGameWith({"Ann"});
    FocusWindow();
    Cell("Ones1").setFocus();
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* lands;
    };
    // Each step starts where the one before landed, so the order matters. The card has two halves
    // side by side: Right from Ones3 crosses to ThreeKind1, and End from Fives3 runs to LgStr3,
    // the fifth row of the other half. The left half has six rows and the right seven, so Left
    // from Chance1, which has no row beside it, lands on Sixes3. Up from Ones1 stays there.
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, "Ones2"},
        {Qt::Key_Right, Qt::NoModifier, "Ones3"},
        {Qt::Key_Right, Qt::NoModifier, "ThreeKind1"},
        {Qt::Key_PageDown, Qt::NoModifier, "Chance1"},
        {Qt::Key_Left, Qt::NoModifier, "Sixes3"},
        {Qt::Key_Up, Qt::NoModifier, "Fives3"},
        {Qt::Key_End, Qt::NoModifier, "LgStr3"},
        {Qt::Key_Home, Qt::NoModifier, "Fives1"},
        {Qt::Key_PageUp, Qt::NoModifier, "Ones1"},
        {Qt::Key_Up, Qt::NoModifier, "Ones1"},
        {Qt::Key_End, Qt::ControlModifier, "Chance3"},
        {Qt::Key_Home, Qt::ControlModifier, "Ones1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.lands);
        Press(step.key, step.modifiers);
        // After a miss the later keys start from the wrong cell, so the first failure is the
        // telling one.
        EXPECT_EQ(FocusedName(), step.lands);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(Focused())->state().focused);
    }
}

// The Roll button is disabled while the dice roll, which sends its focus on;
// a roll from the button gives it back, and a roll by its key from elsewhere
// leaves the focus where the player had it. Alt+R and a screen reader press the
// button through Qt's click animation, which ends in a plain click().
TEST_F(Keyboard, ARollLeavesTheFocusWhereThePlayerHadIt) {
    struct Case {
        const char* what;
        bool nothingMarkedRolls;
        // Widgets are looked up by function because each case has a new window; a reference stored
        // in the table would outlive its widget.
        std::function<QWidget&()> focusFirst;
        std::function<void()> roll;
        std::function<QWidget&()> focusAfter;
        // Counts the roll made while setting up: 2 means one more went ahead, 1 that it was
        // refused.
        int rollsAfter;
    };
    const auto button = [&]() -> QWidget& { return RollButton(); };
    const auto space = [&] { Press(Qt::Key_Space); };
    const auto pressedElsewhere = [&] { RollButton().click(); };
    const Case cases[] = {
        {"Space on the Roll button", true, button, space, button, 2},
        {"a click on the Roll button", true, [&]() -> QWidget& { return Die(2); }, [&] { Roll(); },
         button, 2},
        {"the button pressed from a die", true, [&]() -> QWidget& { return Die(3); },
         pressedElsewhere, [&]() -> QWidget& { return Die(3); }, 2},
        {"the button pressed from a cell", true, [&]() -> QWidget& { return Cell("Fives2"); },
         pressedElsewhere, [&]() -> QWidget& { return Cell("Fives2"); }, 2},
        {"a roll refused, with no die marked", false, button, space, button, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        StartGameWith({"Ann"});
        // With no die marked, KEEP rolls all five again, while ROLL refuses a second roll. The
        // mode is set in every case because options are stored and read back for new players.
        Trigger(c.nothingMarkedRolls ? "KEEPselecteddice1" : "ROLLselecteddice1");
        Roll();
        FocusWindow();
        c.focusFirst().setFocus();
        ASSERT_EQ(Focused(), &c.focusFirst());
        c.roll();
        // Without this a press that did nothing would pass, since the focus would not have moved
        // either.
        ASSERT_EQ(window->Rolls(), c.rollsAfter);
        EXPECT_EQ(Focused(), &c.focusAfter()) << "focus on " << FocusedName();
    }
}

// Neither the card coming on view nor the Roll button disabled for the
// computer puts the focus on a cell of the computer's card.
TEST_F(Keyboard, AfterAnEntryTheComputersTurnKeepsTheFocusOffItsCardAndTheRollButtonGetsItBack) {
    struct Case {
        const char* what;
        std::function<QWidget&()> focusFirst;
        std::function<void()> enter;
    };
    const Case cases[] = {
        {"Enter on a cell", [&]() -> QWidget& { return Cell("Chance1"); },
         [&] { Press(Qt::Key_Return); }},
        {"the screen reader's action from the Roll button",
         [&]() -> QWidget& { return RollButton(); },
         [&] {
             QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(&Cell("Chance1"));
             ASSERT_NE(cell, nullptr);
             cell->actionInterface()->doAction(ScoreCellLabel::EnterRollAction);
             // The action only asks for the entry, which is made when events are processed; until
             // then it is still Ann's turn.
             QCoreApplication::processEvents();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        // Written before the game starts, because the opponents are read from the settings when
        // new players are entered.
        WriteSettings("[Options]\r\nComputerOpponents=1\r\nComputerStrength=0\r\n");
        StartGameWith({"Ann"});
        FocusWindow();
        Roll();
        c.focusFirst().setFocus();
        std::vector<std::string> cellsFocused;
        // Records every cell that gains the focus, even for a moment that the later checks would
        // miss. It is connected after the case has set its own focus, so Chance1 in the first case
        // is not counted.
        const QMetaObject::Connection watching = QObject::connect(
            qApp, &QApplication::focusChanged, [&cellsFocused](QWidget*, QWidget* now) {
                if (qobject_cast<ScoreCellLabel*>(now))
                    cellsFocused.push_back(now->objectName().toStdString());
            });
        // With the computer as second player an entry asks for confirmation; Yes makes it final
        // and passes the turn.
        boxes.Answer(true);
        c.enter();
        ASSERT_EQ(Text("txtCurrentPlayer"), "Computer");
        EXPECT_EQ(FocusedName(), "tsPlayers");

        // Takes the computer's steps directly instead of waiting for its timer. The limit ends the
        // loop if the turn never passes, and the assertion below then reports it.
        for (int step = 0; Text("txtCurrentPlayer") == "Computer" && step < 10; ++step)
            window->Computers().StepNow();
        // The connected function refers to a list local to this pass, while the application object
        // lives on.
        QObject::disconnect(watching);
        // Only the start is compared, since the caption carries the total once a turn has ended.
        ASSERT_TRUE(Text("txtCurrentPlayer").starts_with("Ann"));
        EXPECT_EQ(Focused(), &RollButton()) << "focus on " << FocusedName();
        EXPECT_EQ(cellsFocused, std::vector<std::string>{});
    }
}

TEST_F(Keyboard, AMouseNeverFocusesACell) {
    StartGameWith({"Ann", "Bob"});
    FocusWindow();
    RollButton().setFocus();
    QTest::mouseClick(&Cell("Fives2"), Qt::LeftButton);
    // Nothing has been rolled, so this double click is refused; the focus must stay put even so.
    DoubleClick("Fives2");
    EXPECT_EQ(Focused(), &RollButton());
}

// Every way of entering the roll in a cell has the very effect of a double
// click on it: the same refusals, the same question, the same card after.
TEST_F(Keyboard, EnterSpaceAndTheScreenReaderScoreAsADoubleClickDoes) {
    struct Situation {
        const char* what;
        QStringList players;
        std::function<void()> setUp;
        const char* cell;
    };
    const Situation situations[] = {
        {"before the first roll", {"Ann"}, [] {}, "Ones1"},
        {"an open cell",
         {"Ann"},
         [&] {
             Roll();
             SetFaces({4, 4, 4, 2, 2});
         },
         "FullHouse2"},
        {"a filled cell",
         {"Ann"},
         [&] {
             // Chance1 is filled in one turn and the dice rolled in the next, because an entry
             // without a roll is refused before the cell is looked at.
             PlayTurn("Chance1", {1, 2, 3, 4, 6});
             Roll();
         },
         "Chance1"},
        {"another player's card",
         {"Ann", "Bob"},
         [&] {
             Roll();
             SelectTab(1);
         },
         "Ones1"},
        {"confirmed",
         {"Ann", "Bob"},
         [&] {
             // Two players are needed here: a player alone is not asked to confirm an entry.
             Roll();
             SetFaces({6, 6, 6, 6, 1});
             boxes.Answer(true);
         },
         "FourKind3"},
        {"answered No",
         {"Ann", "Bob"},
         [&] {
             Roll();
             SetFaces({6, 6, 6, 6, 1});
             boxes.Answer(false);
         },
         "FourKind3"},
    };
    struct Way {
        const char* what;
        std::function<void(ScoreCellLabel&)> enter;
    };
    const auto key = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Captures the key and modifiers by value, as the function returned is called long after
        // this one has ended.
        return [this, key, modifiers](ScoreCellLabel& cell) {
            FocusWindow();
            cell.setFocus();
            ASSERT_EQ(Focused(), &cell);
            QTest::keyClick(&cell, key, modifiers);
        };
    };
    const Way ways[] = {
        {"Return", key(Qt::Key_Return, Qt::NoModifier)},
        {"Enter on the keypad", key(Qt::Key_Enter, Qt::KeypadModifier)},
        {"Space", key(Qt::Key_Space, Qt::NoModifier)},
        {"the screen reader's action",
         [](ScoreCellLabel& cell) {
             QAccessibleActionInterface* actions =
                 QAccessible::queryAccessibleInterface(&cell)->actionInterface();
             ASSERT_NE(actions, nullptr);
             ASSERT_EQ(actions->actionNames().first(), ScoreCellLabel::EnterRollAction);
             actions->doAction(ScoreCellLabel::EnterRollAction);
             // The action answers the screen reader first and enters afterwards.
             QCoreApplication::processEvents();
         }},
    };
    struct Outcome {
        std::vector<std::string> scene, boxes;
        bool undo;
        bool operator==(const Outcome&) const = default;
    };
    // Plays one entry in a new window and game, so that each way starts from the same situation as
    // the double click it is compared with.
    const auto play = [&](const Situation& situation,
                          const std::function<void(ScoreCellLabel&)>& enter) {
        window.reset();
        boxes.Clear();
        StartGameWith(situation.players);
        situation.setUp();
        boxes.Clear();
        enter(Cell(situation.cell));
        // An answer left over would mean that the question it was meant for never came.
        EXPECT_TRUE(boxes.answers.empty());
        return Outcome{Scene(), BoxTexts(), Action("Undo1").isEnabled()};
    };

    for (const Situation& situation : situations) {
        SCOPED_TRACE(situation.what);
        // The double click is the reference, played once for each situation and compared with
        // every other way.
        const Outcome clicked = play(
            situation, [](ScoreCellLabel& cell) { QTest::mouseDClick(&cell, Qt::LeftButton); });
        for (const Way& way : ways) {
            SCOPED_TRACE(way.what);
            const Outcome entered = play(situation, way.enter);
            EXPECT_EQ(entered.boxes, clicked.boxes);
            EXPECT_EQ(entered.scene, clicked.scene);
            EXPECT_EQ(entered.undo, clicked.undo);
        }
    }
}

TEST_F(Keyboard, AHeldKeyEntersOnce) {
    StartGameWith({"Ann"});
    Roll();
    FocusWindow();
    Cell("Chance2").setFocus();
    QTest::keyPress(&Cell("Chance2"), Qt::Key_Return);
    // The last argument marks the event as an auto-repeat, as a key held down sends without a
    // release in between.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(&Cell("Chance2"), &repeat);
    // A second entry would come in Ann's next turn, before any roll, and would show a refusal; no
    // box means the repeat was ignored.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_FALSE(Text("Chance2").empty());
}

// The toolkit's own key scheme, which these tests run under, names no key for
// Quit, as qt6ct's does not: the commands keep the keys every desktop gives them.
TEST_F(Keyboard, TheUsualKeysGiveTheirCommandsWhereTheDesktopNamesNone) {
    struct Case {
        const char* action;
        QKeySequence key;
        bool answer; // to the question the command asks, if any
    };
    // Quit is answered No, so the window is still there for the cases after it.
    const Case cases[] = {
        {"Options1", QKeySequence(Qt::CTRL | Qt::Key_Q), false},
        {"Contents1", QKeySequence(Qt::Key_F1), false},
        {"NewGame1", QKeySequence(Qt::CTRL | Qt::Key_N), true},
    };
    // If the platform did name a key for Quit, the test would not show that the commands have keys
    // of their own.
    ASSERT_TRUE(QKeySequence::keyBindings(QKeySequence::Quit).isEmpty());
    StartGameWith({"Ann"});
    FocusWindow();
    QApplication::setActiveWindow(window.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        QAction& action = Action(c.action);
        EXPECT_TRUE(action.shortcuts().contains(c.key));
        int triggered = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&action, &QAction::triggered, [&triggered] { ++triggered; });
        // Drops an answer the case before did not use, as when its command asks nothing; otherwise
        // it would go to the next question.
        boxes.answers.clear();
        boxes.Answer(c.answer);
        QTest::keyClick(window.get(), c.key[0].key(), c.key[0].keyboardModifiers());
        QObject::disconnect(counting);
        EXPECT_EQ(triggered, 1);
    }
    // Closes what the commands left open, such as a help window, so that it does not outlast the
    // test.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window.get() && top->isWindow() && top->isVisible())
            top->close();
}

} // namespace

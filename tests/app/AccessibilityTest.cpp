/*
 * Plays games in the real main window and checks what a screen reader would be told, by name,
 * description, state and announcement. Two ways of looking are used: Spoken() and Accessible() ask
 * a control what it says now, while the EventListener classes collect the accessibility events
 * sent while they live. A listener is therefore created after the setup and just before the step
 * under test, with pending events processed first, so that it hears that step alone. Random dice
 * are replaced through SetFaces() or PlayTurn() wherever a score is expected. The last test needs
 * no game and opens the result dialogs directly.
 */
#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QTabBar>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "game/ComputerTurns.h"
#include "game/Tie.h"
#include "game/Winner.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

// What a screen reader reads of a control, through Qt's accessibility interface.
QAccessibleInterface& Accessible(QObject& object) {
    // Qt returns null for an object it has no interface for. Throwing fails the test with the
    // object's name, where using the null pointer would end the whole test program.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&object);
    if (!accessible)
        throw std::runtime_error("no accessible interface for " +
                                 object.objectName().toStdString());
    return *accessible;
}

// Without a second argument this reads the name; the tests for hints pass QAccessible::Description
// instead.
std::string Spoken(QObject& object, QAccessible::Text text = QAccessible::Name) {
    return Accessible(object).text(text).toStdString();
}

using Names = std::vector<std::pair<QString, std::string>>;

// Adds to the main window fixture the ways a screen reader reads and works a control. The helpers
// find controls by object name in the window that is current at the call, so they keep working
// after a test replaces the window.
class Accessibility : public MainWindowTest {
protected:
    std::string SpokenName(const QString& name) const { return Spoken(Find<QWidget>(name)); }

    // Goes through the whole list even after a mismatch, and the trace names the control, so one
    // run shows every wrong name of a step.
    void ExpectNames(const Names& names) const {
        for (const auto& [name, spoken] : names) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(SpokenName(name), spoken);
        }
    }

    // Presses through the accessibility interface, with no mouse or key event. The ASSERT macros
    // need a void function and leave only this helper when they fail, so the calling test goes on
    // with the failure recorded.
    void PressByScreenReader(QObject& object) {
        QAccessibleActionInterface* actions = Accessible(object).actionInterface();
        ASSERT_NE(actions, nullptr);
        // Checks that the action is offered before it is done, since a screen reader offers a
        // person only the actions that are listed.
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
    }

    // Switching the option on suggests for the dice as they stand.
    void SuggestFor(const DiceFaces& faces) {
        SetFaces(faces);
        Trigger("Scoringsuggestions1");
        // Triggering the menu item toggles it, so a test that calls this with the option already
        // on would switch it off; this catches that.
        ASSERT_TRUE(Action("Scoringsuggestions1").isChecked());
    }

    // Activation may reach the window only through the event loop, so the events are processed
    // before a test relies on the keyboard focus.
    void FocusWindow() {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
};

// The accessibility events a client would get, handed to Heard() while it
// lives; one listens at a time.
class EventListener {
public:
    EventListener() {
        // Qt sends no events while no client listens; its own accessibility
        // tests switch the platform's bridge on the same way.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        current_ = this;
        // Installing a handler returns the one that was there, which is kept so the destructor can
        // put it back.
        previous_ = QAccessible::installUpdateHandler(&Dispatch);
    }
    virtual ~EventListener() {
        // The old handler goes back before current_ is cleared, so no event is sent to a listener
        // that is on its way out.
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

protected:
    virtual void Heard(QAccessibleEvent& event) = 0;

private:
    // Qt takes a plain function as its update handler, with no room for an object, so the listener
    // is found through the static current_. This is why two listeners must not live at the same
    // time.
    static void Dispatch(QAccessibleEvent* event) {
        if (current_)
            current_->Heard(*event);
    }

    static inline EventListener* current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

// Every accessible name-change event while it lives, with the name the
// screen reader reads at that moment, and whether that name was new for its
// control: a client re-reads a name on each event, so an unchanged name is
// noise it speaks again.
class NameChanges : public EventListener {
public:
    // Takes the names as they stand as the starting point.
    void Know(QObject& object) { known_[&object] = Accessible(object).text(QAccessible::Name); }

    // Counts name changes of all controls together, repeated ones included.
    int count = 0;
    // Holds "object name: spoken name" for each event that brought nothing new, so a failed
    // comparison with the empty list shows which control spoke again.
    std::vector<std::string> repeated;
    // Keyed by object name, so controls that share a name, or have none, share one count.
    std::map<std::string, int> perControl;

protected:
    void Heard(QAccessibleEvent& event) override {
        if (event.type() != QAccessible::NameChanged)
            return;
        QObject* object = event.object();
        // The name is read while the event is handled, because the control may be renamed again
        // before the test looks.
        const QString name = event.accessibleInterface()->text(QAccessible::Name);
        const std::string label = object->objectName().toStdString() + ": " + name.toStdString();
        ++count;
        ++perControl[object->objectName().toStdString()];
        // A control that Know() was not told about has no earlier name, so its first event is
        // never a repeat. From then on the last name heard is the one compared with: the names A,
        // B, A are three changes, while A, A is one repeat.
        const auto known = known_.find(object);
        if (known != known_.end() && known->second == name)
            repeated.push_back(label);
        known_[object] = name;
    }

private:
    std::map<QObject*, QString> known_;
};

// An entry with two players changes the card, the captions, the dice and the Roll button at once.
// Any control that sends a name change while its name stays the same ends up in the repeated list
// and fails the test.
TEST_F(Accessibility, AConfirmedEntryRenamesOnlyWhatChanged) {
    StartGameWith({"Ann", "Bob"});
    Roll();
    ClickDie(2);
    SetFaces({6, 6, 6, 5, 5});
    // Created after the roll, the click and the faces, so their name changes are not counted as
    // part of the entry.
    NameChanges changes;
    for (QWidget* widget : window->findChildren<QWidget*>())
        changes.Know(*widget);
    // The answer is set before the double-click, since the question is asked while the entry is
    // being made.
    boxes.Answer(true);
    DoubleClick("Chance1");
    ASSERT_EQ(LabelText("txtCurrentPlayer"), "Bob");
    // Puts the number of changes into the test report for information; nothing is required of it.
    RecordProperty("NameChanges", changes.count);
    EXPECT_EQ(changes.repeated, std::vector<std::string>{});
}

TEST_F(Accessibility, ARollTellsTheFacesOnceTheDiceComeToRest) {
    StartGameWith({"Ann"});
    Roll();
    ClickDie(2);
    ClickDie(4);
    // Counts the intermediate passes of the second roll. More than one is asserted below, as
    // otherwise a single name change of the table would not show that the passes in between stay
    // silent.
    int passes = 0;
    QObject::connect(window.get(), &TfrmFivaro::PassRolled, [&passes] { ++passes; });
    NameChanges changes;
    for (QWidget* widget : window->findChildren<QWidget*>())
        changes.Know(*widget);
    Roll();
    ASSERT_GT(passes, 1);

    EXPECT_EQ(changes.repeated, std::vector<std::string>{});
    // Builds the expected text from the faces the dice ended on, as the roll is random: faces 3,
    // 1, 4, 1 and 5 give "3, 1, 4, 1, 5".
    std::string faces;
    for (int number = 1; number <= 5; ++number)
        faces += (number > 1 ? ", " : "") + std::to_string(Die(number).Value());
    EXPECT_EQ(SpokenName("pnlTable"), "Dice: " + faces);
    // One change for the whole roll: the table's name must not follow the faces of each pass, or a
    // screen reader would read out dice that are still rolling.
    EXPECT_EQ(changes.perControl["pnlTable"], 1);
    // The two rolled dice: a new face at most, and the mark taken off.
    for (const char* die : {"MhDice2", "MhDice4"})
        EXPECT_LE(changes.perControl[die], 2) << die;
}

// The texts announced while it lives, as a screen reader reads them: the name
// of a notification as it appears.
class Announcements : public EventListener {
public:
    std::vector<std::string> texts;

protected:
    // Only a notification coming on view counts, and its name is read at once, because the
    // notification may be gone or changed by the time the test looks. The interface is checked for
    // null before its role is asked.
    void Heard(QAccessibleEvent& event) override {
        QAccessibleInterface* accessible = event.accessibleInterface();
        if (event.type() == QAccessible::ObjectShow && accessible &&
            accessible->role() == QAccessible::Notification)
            texts.push_back(accessible->text(QAccessible::Name).toStdString());
    }
};

// With one player the turn passes from Ann to Ann. Chance gives 28, then 1, 2, 3, 4, 6 is worth 0
// in Fv1, so the caption reads "Ann (28)" twice running and sends no new name of its own; the
// announcement must come all the same. Two sixes then bring the total to 28 + 12 = 40.
TEST_F(Accessibility, TheTurnPassingIsAnnouncedAlsoWhenTheCaptionReadsAsBefore) {
    StartGameWith({"Ann"});
    FocusWindow();
    PlayTurn("Chance1", {6, 6, 6, 5, 5});
    QCoreApplication::processEvents();
    // Starts after the first entry, so the list begins with the turn whose caption does not
    // change.
    Announcements heard;
    PlayTurn("Fv1", {1, 2, 3, 4, 6});
    QCoreApplication::processEvents();
    PlayTurn("Sixes1", {6, 6, 2, 3, 4});
    QCoreApplication::processEvents();
    std::vector<std::string> turns;
    // The entries themselves are announced too, so only the texts about the turn are kept.
    for (const std::string& text : heard.texts)
        if (text.starts_with("Current player: "))
            turns.push_back(text);
    EXPECT_EQ(turns,
              (std::vector<std::string>{"Current player: Ann (28)", "Current player: Ann (40)"}));
}

// A person's entry is heard once it stands, before the turn passes; one
// answered No is not heard at all.
TEST_F(Accessibility, APersonsEntryIsAnnouncedOnceWithTheCardsNewTotal) {
    struct Case {
        const char* what;
        QStringList players;
        bool satisfied;
        QString cell;
        std::vector<std::string> heard;
    };
    // The cell's own points are told first and the weighted total after them: 28 in the triple
    // column makes 28 x 3 = 84, and three sixes in the single column stay 18. Bob has no score
    // yet, so his name comes without a number.
    const Case cases[] = {
        {"one player",
         {"Ann"},
         true,
         "Chance3",
         {"28 in Chance, triple column; total 84.", "Current player: Ann (84)"}},
        {"two players, confirmed",
         {"Ann", "Bob"},
         true,
         "Sixes1",
         {"18 in Sixes, single column; total 18.", "Current player: Bob"}},
        {"two players, answered No", {"Ann", "Bob"}, false, "Sixes1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new window, so no score or player of the case before can show up
        // in its texts.
        window.reset();
        StartGameWith(c.players);
        FocusWindow();
        Roll();
        SetFaces({6, 6, 6, 5, 5});
        QCoreApplication::processEvents();
        Announcements heard;
        // With one player the entry stands without a question, so an answer is set only for the
        // cases with two.
        if (c.players.size() > 1)
            boxes.Answer(c.satisfied);
        DoubleClick(c.cell);
        QCoreApplication::processEvents();
        // The whole list is compared, which also checks the order, entry before turn, and that
        // nothing else is said.
        EXPECT_EQ(heard.texts, c.heard);
    }
}

TEST_F(Accessibility, AnUndoIsAnnouncedWithTheCellItEmptiedAndTheDiceItGaveBack) {
    StartGameWith({"Ann"});
    FocusWindow();
    PlayTurn("FullHouse3", {2, 2, 5, 5, 5});
    QCoreApplication::processEvents();
    Announcements heard;
    Trigger("Undo1");
    QCoreApplication::processEvents();
    // A single text is expected: the emptied cell and the dice come together, and no separate text
    // about the current player follows although the total has changed.
    EXPECT_EQ(heard.texts,
              std::vector<std::string>{"Undone: Full house, triple column. Dice: 2, 2, 5, 5, 5"});
    EXPECT_EQ(SpokenName("pnlTable"), "Dice: 2, 2, 5, 5, 5");
}

// The upper single column holds 30 + 25 + 20 = 75, which is past 63 and earns the bonus. The
// double column holds 3 and so lacks 60. The grand total weighs the columns: 75 and a bonus of 35
// make 110, 3 x 2 adds 6 and 28 x 3 adds 84, which gives 200.
TEST_F(Accessibility, CtrlTReadsTheCurrentPlayersTotalsAndBonusProgressFromAnywhere) {
    StartGameWith({"Ann"});
    FocusWindow();
    QApplication::setActiveWindow(window.get());
    PlayTurn("Sixes1", {6, 6, 6, 6, 6});
    PlayTurn("Fives1", {5, 5, 5, 5, 5});
    PlayTurn("Fours1", {4, 4, 4, 4, 4});
    PlayTurn("Ones2", {1, 1, 1, 2, 3});
    PlayTurn("Chance3", {6, 6, 6, 5, 5});
    const std::string totals = "Ann. Upper section: 75, bonus earned; 3, 60 to the bonus; 0, 63 "
                               "to the bonus. Lower section: 0, 0, 28. Grand total: 200.";
    // The return type is spelled out because a lambda would otherwise return the widget by value,
    // and a QWidget cannot be copied.
    const std::function<QWidget&()> places[] = {
        [&]() -> QWidget& { return RollButton(); },
        [&]() -> QWidget& { return Cell("Twos2"); },
    };
    for (const auto& place : places) {
        place().setFocus();
        SCOPED_TRACE(place().objectName().toStdString());
        // Moving the focus may cause announcements of its own; they are let through before the
        // listener starts.
        QCoreApplication::processEvents();
        Announcements heard;
        // The key goes to the window rather than to the focused control, and the same text is
        // expected with the focus on a button and on a cell.
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(heard.texts, std::vector<std::string>{totals});
    }
}

// The cells read as those of any card; whose card it is comes once as the
// focus comes onto it, or as it comes on view under the focus.
TEST_F(Accessibility, ACellOfACardNotThePersonsOwnIsToldWhoseCardItIs) {
    // Written before the game starts, so that the game begins with one computer opponent next to
    // the two persons.
    WriteSettings("[Options]\r\nComputerOpponents=1\r\nComputerStrength=0\r\n");
    StartGameWith({"Ann", "Bob"});
    FocusWindow();
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> heard;
    };
    // Each step starts from the focus, the card on view and the turn that the step before left, so
    // the order matters. It is Ann's turn until the last step, which makes hers the card that
    // needs no owner told.
    const Step steps[] = {
        {"onto Ann's own card", [&] { Cell("Chance1").setFocus(); }, {}},
        {"Bob's card on view under the focus", [&] { SelectTab(1); }, {"Bob's card"}},
        {"on along Bob's card", [&] { Cell("Ones1").setFocus(); }, {}},
        {"back onto Bob's card",
         [&] {
             // The focus has to leave the card first: moving between two cells of Bob's card tells
             // nothing, but coming back from outside tells the owner again.
             RollButton().setFocus();
             Cell("Ones1").setFocus();
         },
         {"Bob's card"}},
        {"Ann's card on view again", [&] { SelectTab(0); }, {}},
        {"onto the computer's card in its turn",
         [&] {
             // The first entry is Ann's and the second Bob's, each in Chance on their own card;
             // after the two the turn is the computer's.
             PlayTurn("Chance1", {6, 6, 6, 5, 5});
             PlayTurn("Chance1", {6, 6, 6, 5, 5});
             QCoreApplication::processEvents();
             Cell("Ones1").setFocus();
         },
         {"Computer's card"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        QCoreApplication::processEvents();
        Announcements heard;
        step.act();
        QCoreApplication::processEvents();
        std::vector<std::string> owners;
        // Entries and turns are announced during the steps as well. The owner texts are the ones
        // that end in "card", so the others are dropped here.
        for (const std::string& text : heard.texts)
            if (text.ends_with("card"))
                owners.push_back(text);
        EXPECT_EQ(owners, step.heard);
    }
}

// A screen reader that heard every roll of every computer would fall behind
// the play: the turn comes in one line, and the entry waits until that line
// can have been said before the turn passes on.
TEST_F(Accessibility, AComputersTurnIsHeardInOneLineThatItsEntryWaitsFor) {
    WriteSettings("[Options]\r\nComputerOpponents=1\r\nComputerStrength=2\r\n");
    StartGameWith({"Ann"});
    FocusWindow();
    PlayTurn("Chance1", {6, 6, 6, 5, 5});
    QCoreApplication::processEvents();
    // The computer is stepped by hand from here on, so the test does not depend on how long its
    // pauses last.
    ComputerTurns& computers = window->Computers();
    Announcements heard;
    // Steps until something is heard, at most ten times, so a turn that stays silent fails at the
    // assertion below instead of looping for ever.
    for (int step = 0; heard.texts.empty() && step < 10; ++step) {
        computers.StepNow();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(heard.texts.size(), 1u);
    // The computer's dice are random, so only the form of the line is checked: either one roll, or
    // what was kept and how often it rolled, then the points, the cell's category and column, and
    // the total.
    const QRegularExpression line(
        "Computer (rolled once|kept .+, rolled (twice|three times)), entered [0-9]+ in .+, "
        "(single|double|triple) column; total [0-9]+\\.");
    EXPECT_TRUE(line.match(QString::fromStdString(heard.texts[0])).hasMatch()) << heard.texts[0];
    EXPECT_EQ(Text("txtCurrentPlayer"), "Computer") << "the entry waits for its line";
    // The entry has been told but not made: the caption still shows the computer, and a further
    // step is waiting.
    EXPECT_TRUE(computers.Pending());

    // One more step makes the announced entry and passes the turn to Ann, which adds exactly one
    // text.
    computers.StepNow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Text("txtCurrentPlayer").starts_with("Ann"));
    ASSERT_EQ(heard.texts.size(), 2u);
    EXPECT_EQ(heard.texts[1], "Current player: " + Text("txtCurrentPlayer"));
    // Takes the last word of the line and drops its full stop: "total 57." gives "57." and then
    // "57", so the tab must read "Computer (57)". The total told in advance is thus held against
    // the one that was really entered.
    const std::string total = heard.texts[0].substr(heard.texts[0].rfind(' ') + 1);
    EXPECT_EQ(Tabs().tabText(1).toStdString(),
              "Computer (" + total.substr(0, total.size() - 1) + ")");
}

TEST_F(Accessibility, ARollAnnouncesTheFacesWithoutDirectionalMarksInNames) {
    // The first name is written in Arabic letters, which run from right to left. A caption may
    // need invisible direction marks around such a name, but the expected texts hold none, so one
    // mark in an announcement fails the comparison.
    StartGameWith({"\u0645\u062d\u0645\u062f", "Ann"});
    FocusWindow();
    QCoreApplication::processEvents();
    Announcements heard;
    Roll();
    QCoreApplication::processEvents();
    std::string faces;
    for (int number = 1; number <= 5; ++number)
        faces += (number > 1 ? ", " : "") + std::to_string(Die(number).Value());
    EXPECT_EQ(heard.texts, std::vector<std::string>{"Dice: " + faces});
    // The two entries belong to the two players in turn, so afterwards the first player is up
    // again with 28 points.
    PlayTurn("Chance1", {6, 6, 6, 5, 5});
    PlayTurn("Chance1", {1, 1, 1, 1, 2});
    QCoreApplication::processEvents();
    // back() may not be called on an empty vector, so the test stops here if nothing was heard.
    ASSERT_FALSE(heard.texts.empty());
    EXPECT_EQ(heard.texts.back(), "Current player: \u0645\u062d\u0645\u062f (28)");
}

TEST_F(Accessibility, OnlyTheFocusedControlClaimsTheFocusAndTabsReadWithoutDirectionalMarks) {
    const QString arabic = "\u0645\u062d\u0645\u062f";
    StartGameWith({arabic, "Ann"});
    FocusWindow();
    // The entry passes the turn to Ann, which makes the second tab the current one and gives the
    // first its total of 28.
    PlayTurn("Chance1", {6, 6, 6, 5, 5});
    QTabBar& strip = Find<QTabBar>("tsPlayers");
    QAccessibleInterface& tabs = Accessible(strip);
    // A tab bar may count other children besides its tabs, such as its scroll buttons, so at least
    // two are asked for, not exactly two.
    ASSERT_GE(tabs.childCount(), 2);
    QAccessibleInterface* first = tabs.child(0);
    QAccessibleInterface* second = tabs.child(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->role(), QAccessible::PageTab);
    EXPECT_EQ(first->text(QAccessible::Name).toStdString(), (arabic + " (28)").toStdString());
    EXPECT_EQ(tabs.indexOfChild(second), 1);
    // Asking again must give the same interface; with a new one for every call a screen reader
    // could not tell that it is still on the same tab.
    EXPECT_EQ(tabs.child(1), second) << "a tab is one object to a screen reader";

    // Being selected and having the focus are separate states. With the focus on the Roll button
    // the current tab stays selected, but neither it nor the strip may claim the focus.
    RollButton().setFocus();
    EXPECT_TRUE(second->state().selected);
    EXPECT_FALSE(second->state().focused) << "the current tab claims the focus of the Roll button";
    EXPECT_EQ(tabs.focusChild(), nullptr);
    // Once the strip has the focus, the current tab alone claims it, and focusChild() leads a
    // screen reader to that tab.
    strip.setFocus();
    EXPECT_TRUE(second->state().focused);
    EXPECT_FALSE(first->state().focused);
    EXPECT_EQ(tabs.focusChild(), second);
}

TEST_F(Accessibility, HiddenDiceAndFilledCellsSayWhatTheyAre) {
    const std::string howToScore = "Double-click, or press Enter or Space, to score the dice here";
    // Used before the first roll and again after the turn has passed, because the dice must read
    // the same both times and not keep the faces of the last turn.
    const auto expectNotRolled = [&] {
        EXPECT_EQ(SpokenName("pnlTable"), "Dice: not rolled yet");
        for (int number = 1; number <= 5; ++number)
            EXPECT_EQ(Spoken(Die(number)), "Die " + std::to_string(number) + ", not rolled yet");
    };
    StartGameWith({"Ann", "Bob"});
    {
        SCOPED_TRACE("before the first roll");
        expectNotRolled();
    }
    Roll();
    EXPECT_EQ(Spoken(Die(1)), "Die 1, showing " + std::to_string(Die(1).Value()));
    boxes.Answer(true);
    DoubleClick("Chance1");
    {
        SCOPED_TRACE("the turn passed");
        expectNotRolled();
    }
    // After the entry Bob's card is on view, so Ann's has to be selected before her cells can be
    // read.
    SelectTab(0);
    // A filled cell can take no score, so it gives no hint; the empty cell next to it still does.
    EXPECT_EQ(Spoken(Cell("Chance1"), QAccessible::Description), "");
    EXPECT_EQ(Spoken(Cell("Chance2"), QAccessible::Description), howToScore);
}

TEST_F(Accessibility, TheDiceSayTheirPlaceTheirFaceAndTheirMark) {
    struct Moment {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> names;
    };
    // The moments build on each other: a mark set in one is still there in the next until a click
    // or a roll takes it off. All five names are compared each time, so a change that spills over
    // to another die is found too.
    const Moment moments[] = {
        {"faces shown",
         [&] {
             SetFaces({6, 2, 3, 4, 5});
         },
         {"Die 1, showing 6", "Die 2, showing 2", "Die 3, showing 3", "Die 4, showing 4",
          "Die 5, showing 5"}},
        {"die 3 clicked",
         [&] { ClickDie(3); },
         {"Die 1, showing 6", "Die 2, showing 2", "Die 3, showing 3, selected", "Die 4, showing 4",
          "Die 5, showing 5"}},
        {"die 5 pressed by the screen reader",
         [&] { PressByScreenReader(Die(5)); },
         {"Die 1, showing 6", "Die 2, showing 2", "Die 3, showing 3, selected", "Die 4, showing 4",
          "Die 5, showing 5, selected"}},
        {"die 3 clicked again, die 1 without a face",
         [&] {
             ClickDie(3);
             // A value of 0 stands for a die without a face, which reads "blank" and not "showing
             // 0".
             Die(1).setValue(0);
         },
         {"Die 1, blank", "Die 2, showing 2", "Die 3, showing 3", "Die 4, showing 4",
          "Die 5, showing 5, selected"}},
    };
    StartGameWith({"Ann"});
    Roll();
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        moment.act();
        for (int number = 1; number <= 5; ++number) {
            SCOPED_TRACE(number);
            EXPECT_EQ(Spoken(Die(number)), moment.names[static_cast<std::size_t>(number - 1)]);
        }
    }

    // The roll gives the selected die its new face and takes its mark away.
    Roll();
    // The face is taken from the die because the roll is random; what is checked is that ",
    // selected" is gone.
    EXPECT_EQ(Spoken(Die(5)), "Die 5, showing " + std::to_string(Die(5).Value()));
}

TEST_F(Accessibility, ADieIsACheckBoxCheckedByItsMarkThatItsActionsToggleAsAClickDoes) {
    StartGameWith({"Ann"});
    Roll();
    // The state is a set of one-bit fields, so the bit is turned into a plain bool for the
    // comparisons.
    const auto checked = [&](int number) { return bool(Accessible(Die(number)).state().checked); };
    const auto act = [&](int number, const QString& action) {
        Accessible(Die(number)).actionInterface()->doAction(action);
    };
    EXPECT_TRUE(Accessible(Die(2)).state().checkable);
    EXPECT_FALSE(checked(2));
    ClickDie(2);
    EXPECT_TRUE(checked(2));
    // The click marked the die and the action takes the mark off again, so both work on one and
    // the same mark. Selected() asks the table and checked() the accessibility interface, and the
    // two must agree.
    act(2, QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(checked(2));
    EXPECT_FALSE(Selected(2));
    act(3, QAccessibleActionInterface::toggleAction());
    // Pressing marks a die just as toggling does, since a screen reader may offer either action.
    act(4, QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(checked(3) && Selected(3));
    EXPECT_TRUE(checked(4) && Selected(4));

    // Hidden after an entry, a die takes no action, as it takes no click.
    DoubleClick("Chance1");
    act(1, QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(checked(1) || Selected(1));
}

TEST_F(Accessibility, TheCardAndThePlayerPanelSayWhatTheyShowAsTheGameGoesOn) {
    struct Moment {
        const char* what;
        std::function<void()> act;
        Names names;
    };
    // One game runs through the moments, so each starts where the last one ended, until a new
    // window starts the game for two. A moment lists only the names that matter to it; controls it
    // leaves out are not checked.
    const Moment moments[] = {
        {"a game for Ann",
         [&] { StartGameWith({"Ann"}); },
         {{"Ones1", "Aces, single column, empty"},
          {"Fv2", "Fivaro!, double column, empty"},
          {"Chance3", "Chance, triple column, empty"},
          {"USTotal2", "Upper section score, double column, 0"},
          {"GrandTotal", "Grand Total, 0"},
          {"lblOnes", "Aces"},
          {"txtCurrentPlayer", "Current player: Ann"},
          {"txtNextUp", ""},
          {"Panel1", "Players"},
          {"RollBtn", "Roll #1"}}},
        {"suggestions for a straight",
         [&] {
             Roll();
             SuggestFor({1, 2, 3, 4, 5});
         },
         {{"lblLgStr", "Large Straight, suggested"},
          {"lblChance", "Chance, suggested"},
          {"lblFv", "Fivaro!"},
          {"RollBtn", "Roll #2"}}},
        {"an entry in Sixes",
         [&] {
             // Three sixes give 18. The entry also ends the turn, so the suggestions vanish from
             // the labels and the Roll button counts from 1 again; undoing it brings back "Roll
             // #2", the state after the first roll.
             SetFaces({6, 6, 6, 2, 3});
             DoubleClick("Sixes1");
         },
         {{"Sixes1", "Sixes, single column, 18"},
          {"USTotal1", "Upper section score, single column, 18"},
          {"USGTotal1", "Upper section total, single column, 18"},
          {"GrandTotal", "Grand Total, 18"},
          {"lblLgStr", "Large Straight"},
          {"txtCurrentPlayer", "Current player: Ann (18)"},
          {"RollBtn", "Roll #1"}}},
        {"the entry taken back",
         [&] { Trigger("Undo1"); },
         {{"Sixes1", "Sixes, single column, empty"},
          {"GrandTotal", "Grand Total, 0"},
          {"txtCurrentPlayer", "Current player: Ann"},
          {"RollBtn", "Roll #2"}}},
        {"a bonus Fivaro after three Fivaros",
         [&] {
             // With all three Fivaro cells filled, the next five of a kind earns a bonus. The
             // total is 50 x (1 + 2 + 3) = 300, plus 25 x 2 = 50 for the fives, plus the 200 shown
             // for the bonus, which makes 550.
             for (const QString cell : {"Fv1", "Fv2", "Fv3"})
                 PlayTurn(cell, {2, 2, 2, 2, 2});
             PlayTurn("Fives2", {5, 5, 5, 5, 5});
         },
         {{"Fv1", "Fivaro!, single column, 50"},
          {"Fives2", "Fives, double column, 25, bonus Fivaro"},
          {"BonusFV2", "Bonus Fivaros, double column, 200"},
          {"GrandTotal", "Grand Total, 550"}}},
        {"the bonus Fivaro taken back",
         [&] { Trigger("Undo1"); },
         {{"Fives2", "Fives, double column, empty"},
          {"BonusFV2", "Bonus Fivaros, double column, 0"}}},
        {"a game for Ann and Bob",
         [&] {
             window.reset();
             StartGameWith({"Ann", "Bob"});
         },
         {{"txtCurrentPlayer", "Current player: Ann"}, {"txtNextUp", "Next up: Bob"}}},
        {"Ann's entry in Chance",
         [&] {
             // Chance1 is expected to be empty right after this entry because the window now shows
             // Bob's card; Ann's 28 appears once her tab is selected in the next moment.
             PlayTurn("Chance1", {6, 6, 6, 5, 5});
         },
         {{"Chance1", "Chance, single column, empty"},
          {"txtCurrentPlayer", "Current player: Bob"},
          {"txtNextUp", "Next up: Ann (28)"}}},
        {"Ann's card on view",
         [&] { SelectTab(0); },
         {{"Chance1", "Chance, single column, 28"},
          {"ComboTotal1", "Weighted total, single column, 28"},
          {"GrandTotal", "Grand Total, 28"}}},
        {"Bob's entry answered No",
         [&] {
             // The moment before left Ann's card on view, so Bob's is selected again before he
             // scores on it.
             SelectTab(1);
             Roll();
             SetFaces({1, 1, 1, 4, 5});
             // Answering No must leave the cell empty, the score at 0 and the turn with Bob.
             boxes.Answer(false);
             DoubleClick("Ones1");
         },
         {{"Ones1", "Aces, single column, empty"},
          {"USTotal1", "Upper section score, single column, 0"},
          {"txtCurrentPlayer", "Current player: Bob"}}},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        moment.act();
        ExpectNames(moment.names);
    }
}

TEST_F(Accessibility, EveryCellAndTotalHasANameOfItsOwn) {
    StartGameWith({"Ann"});
    std::set<std::string> names;
    for (const QString& name : CellNames() + TotalNames() + CategoryLabelNames())
        names.insert(SpokenName(name));
    // A set keeps equal names only once, so the full count is reached only if no two are alike: 13
    // categories in three columns make 39 cells, and with 25 totals and 13 category labels that is
    // 77.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(39 + 25 + 13));
}

TEST_F(Accessibility, ControlsSayWhatTheyDo) {
    StartGameWith({"Ann"});
    Roll();
    // No die or cell has had the focus in this game yet, so every one of them still gives its
    // hint; a hint is dropped once another control of its kind has been reached.
    const std::pair<QString, std::string> descriptions[] = {
        {"RollBtn", "Rolls the dice; the third roll is the last of a turn"},
        {"MhDice1", "Click or press Space to mark this die"},
        {"MhDice5", "Click or press Space to mark this die"},
        {"Ones1", "Double-click, or press Enter or Space, to score the dice here"},
        {"Chance3", "Double-click, or press Enter or Space, to score the dice here"},
    };
    for (const auto& [name, description] : descriptions) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(Spoken(Find<QWidget>(name), QAccessible::Description), description);
    }
    EXPECT_EQ(Accessible(Die(1)).role(), QAccessible::CheckBox);
    EXPECT_TRUE(Accessible(Die(1)).state().focusable);
}

// A player hears how to use a die, a cell and the Roll button the first time
// one has the focus in a game, and not on every die and cell after it, nor
// each time the turn brings the focus back to the Roll button.
TEST_F(Accessibility, EachHintIsGivenOnceAGame) {
    const std::string howToScore = "Double-click, or press Enter or Space, to score the dice here";
    const std::string howToMark = "Click or press Space to mark this die";
    const auto hint = [&](QWidget& control) { return Spoken(control, QAccessible::Description); };
    // Describes a kind of control that shares one hint. The hint is held by reference to one of
    // the strings above, which must outlive the array.
    struct Kind {
        const char* what;
        std::function<QWidget&(int)> control;
        const std::string& hint;
    };
    // Index 0 gives the first control to be reached and 1 the next. The two cells lie in different
    // columns, which shows that the hint is given once for all cells and not once per column.
    const Kind kinds[] = {
        {"cells", [&](int i) -> QWidget& { return Cell(i == 0 ? "Twos1" : "Fours2"); }, howToScore},
        {"dice", [&](int i) -> QWidget& { return Die(i == 0 ? 2 : 4); }, howToMark},
    };
    StartGameWith({"Ann"});
    Roll();
    FocusWindow();
    // The Roll button, one of its kind, gives its hint until the focus
    // leaves it once; the turn's news then follows its name at once.
    const std::string howToRoll = "Rolls the dice; the third roll is the last of a turn";
    RollButton().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(hint(RollButton()), howToRoll) << "the Roll button reached";
    // Takes the focus off the Roll button, which uses up its hint for this game.
    Find<QWidget>("tsPlayers").setFocus(Qt::TabFocusReason);
    RollButton().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(hint(RollButton()), "") << "the Roll button reached again";

    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        QWidget& first = kind.control(0);
        QWidget& next = kind.control(1);
        first.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(first.hasFocus());
        EXPECT_EQ(hint(first), kind.hint) << "the first reached";
        // As the card gives the focus back to a cell while it is reached.
        RollButton().setFocus();
        // The same control gets the focus back without another of its kind in between, so the hint
        // has to stay.
        first.setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(hint(first), kind.hint) << "the first taken back";
        // Reaching a second control of the kind uses up the hint for both: the next one never
        // gives it, and the first no longer does when the focus returns.
        next.setFocus(Qt::TabFocusReason);
        EXPECT_EQ(hint(next), "") << "the next reached";
        EXPECT_EQ(hint(first), "") << "the first left";
        first.setFocus(Qt::TabFocusReason);
        EXPECT_EQ(hint(first), "") << "the first reached again";
        // Moves the focus off this kind, so that the next one is also entered from outside.
        RollButton().setFocus();
    }

    // Clears what the boxes hold from the game so far, then sets the answer to the question that
    // the new game asks.
    boxes.Clear();
    boxes.Answer(true); // the same players
    Trigger("NewGame1");
    // Looks at the second control of each kind, which gave no hint in the last game, so a hint
    // here shows that the new game has started afresh.
    for (const Kind& kind : kinds)
        EXPECT_EQ(hint(kind.control(1)), kind.hint) << kind.what << " in the next game";
    EXPECT_EQ(hint(RollButton()), howToRoll) << "the Roll button in the next game";
}

TEST_F(Accessibility, TheRollButtonReadsAsUnavailableAfterTheLastRollOfATurn) {
    StartGameWith({"Ann"});
    // Reads the state a screen reader sees, which it speaks as unavailable, rather than the
    // button's own property.
    const auto unavailable = [&] { return bool(Accessible(RollButton()).state().disabled); };
    EXPECT_FALSE(unavailable());
    // Covers the first and second roll, after which another is still allowed. A die is marked
    // after each, so that the following roll has a die to roll.
    for (int roll = 1; roll < 3; ++roll) {
        Roll();
        ClickDie(1);
        EXPECT_FALSE(unavailable());
    }
    Roll();
    EXPECT_TRUE(unavailable());
    // The caption stays at the third roll and does not count on to a fourth; only the entry below
    // sets it back to 1.
    EXPECT_EQ(Spoken(RollButton()), "Roll #3");

    DoubleClick("Chance1");
    EXPECT_FALSE(unavailable());
    EXPECT_EQ(Spoken(RollButton()), "Roll #1");
}

TEST_F(Accessibility, TabVisitsTheRollButtonThenTheDiceInOrderAndSpaceMarksTheFocusedDie) {
    StartGameWith({"Ann"});
    Roll();
    FocusWindow();
    RollButton().setFocus();
    ASSERT_TRUE(RollButton().hasFocus());
    for (int number = 1; number <= 5; ++number) {
        // The key goes to whatever has the focus at that moment, so each press moves on from where
        // the last one arrived: from the Roll button to die 1, and after five presses to die 5.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Stops at the first wrong stop, because every later press would start from the wrong
        // control.
        ASSERT_EQ(QApplication::focusWidget(), &Die(number)) << "die " << number;
        EXPECT_TRUE(Accessible(Die(number)).state().focused);
    }

    // The loop ended on die 5, so Space must mark that die, and a second press must take the mark
    // off.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(Selected(5));
    EXPECT_EQ(Spoken(Die(5)), "Die 5, showing " + std::to_string(Die(5).Value()) + ", selected");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(Selected(5));
}

// A screen reader reads a dialog as it opens by its name, then by every label
// of three words or more that the name does not hold, or else by its
// description: the name holds every line in order, so each is heard once.
TEST(ResultDialogAccessibility, AnnouncesTheResultOnceInOrderWithEveryNameInFull) {
    // Sixty wide letters do not fit the dialog, so this shows that the spoken name stays whole
    // even where the label has to shorten or wrap it.
    const QString longName(60, QChar('W'));
    struct Case {
        const char* what;
        // A function instead of a finished dialog, so that each dialog is built inside its own
        // case and gone before the next one is made.
        std::function<std::unique_ptr<QDialog>()> make;
        std::string name, names;
    };
    const Case cases[] = {
        {"winner", [] { return std::make_unique<TfrmWinner>("Bob", 120, nullptr); },
         "We have a winner! Bob had a score of 120!", "Bob"},
        {"tie", [] { return std::make_unique<TfrmTie>("Ann and Cid", 200, nullptr); },
         "We have a tie! Ann and Cid each had a score of 200!", "Ann and Cid"},
        {"winner with a name wider than the dialog",
         [&] { return std::make_unique<TfrmWinner>(longName, 80, nullptr); },
         "We have a winner! " + longName.toStdString() + " had a score of 80!",
         longName.toStdString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QDialog> dialog = c.make();
        const std::string name = Spoken(*dialog);
        EXPECT_EQ(name, c.name);
        // The name already tells the whole result, so any description would make it heard a second
        // time.
        EXPECT_EQ(Spoken(*dialog, QAccessible::Description), "");
        auto* names = dialog->findChild<QLabel*>("lblWinner");
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(Spoken(*names), c.names);
        // Goes through all labels, the short ones too, and each must be found word for word in the
        // dialog's name. A label with an empty name passes, since an empty text is found in any
        // string.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            // The query takes a pointer to a non-const object, so the const is cast away; the
            // label is only read.
            const QString read = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                                     ->text(QAccessible::Name);
            EXPECT_NE(name.find(read.toStdString()), std::string::npos)
                << "a label read apart from the name: " << read.toStdString();
        }
    }
}

} // namespace

#include <QApplication>

#include "app/HelpViewer.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

// Run under the test theme, which reports a GNOME desktop's key scheme.
class DesktopKeys : public MainWindowTest {};

// The desktop's own keys for the commands everybody knows, shown in the menu
// beside captions that keep their Alt keys.
TEST_F(DesktopKeys, TheStandardKeysGiveTheirCommandsAndTheMenuShowsThem) {
    struct Case {
        const char* action;
        const char* caption;
        QKeySequence::StandardKey key;
        bool answer; // to the question the command asks, if any
    };
    // Undo first, while there is an entry to take back.
    const Case cases[] = {
        {"Undo1", "&Undo", QKeySequence::Undo, false},
        {"Contents1", "&Contents", QKeySequence::HelpContents, false},
        {"Options1", "E&xit", QKeySequence::Quit, false},
        {"NewGame1", "&New Game", QKeySequence::New, true},
    };
    StartGameWith({"Ann"});
    PlayTurn("Chance1", {6, 6, 5, 5, 4});
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        QAction& action = Action(c.action);
        EXPECT_EQ(action.text(), c.caption);
        ASSERT_FALSE(QKeySequence::keyBindings(c.key).isEmpty());
        EXPECT_EQ(action.shortcut(), QKeySequence::keyBindings(c.key).front());
        int triggered = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&action, &QAction::triggered, [&triggered] { ++triggered; });
        boxes.answers.clear();
        boxes.Answer(c.answer);
        const QKeyCombination key = action.shortcut()[0];
        QTest::keyClick(window.get(), key.key(), key.keyboardModifiers());
        QObject::disconnect(counting);
        EXPECT_EQ(triggered, 1);
    }
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<HelpViewer*>(top))
            top->close();
}

} // namespace

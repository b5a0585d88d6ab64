/*
 * Drives the main window with settings files and menu commands to check that options travel both
 * ways. In one direction a file is written first and a fresh window is started on it, and the menu
 * checks and the dice must agree with the file. In the other, menu commands are triggered and the
 * file is read back after each one. The dice are observed from outside, through the count of
 * passes and the value of a marked die. Message boxes and dialogs are scripted, so an answer has
 * to be queued before the command that asks for it.
 */
#include <QActionGroup>
#include <QMenu>
#include <QSignalSpy>

#include <map>

#include "game/Game.h"
#include "options/Options.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/StoredSettings.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

class StartupOptions : public MainWindowTest {
protected:
    // The spy lives for this one roll, so passes of earlier rolls are not counted. The count is
    // read as soon as Roll returns, so all passes must have been signalled by then.
    int PassesPerRoll() {
        QSignalSpy passes(window.get(), &TfrmFivaro::PassRolled);
        Roll();
        return static_cast<int>(passes.count());
    }

    // Whether the mode in force rolls marked dice, seen from a second roll
    // with one die marked.
    bool MarkedDiceRoll() {
        // The first roll of a turn rolls all five dice whatever is marked, so the mode shows only
        // from the second.
        Roll();
        Die(1).setTopSideColor(QColor(0, 128, 128));
        // No roll gives 0, so a value other than 0 afterwards proves that this die was rolled; a
        // die that is kept stays at 0.
        Die(1).setValue(0);
        Roll();
        return Die(1).Value() != 0;
    }
};

TEST_F(StartupOptions, TheSettingsFileSetsTheMenuChecksAndTheDice) {
    struct Case {
        const char* what;
        QByteArray file;
        bool suggestions, rollChecked, keepChecked, quickRoll;
        bool marksRoll;
        int passes;
    };
    // A normal roll takes 7 passes and a quick one 1. QuickRoll=5 counts as on, and the group and
    // keys are found in lower case too. KeepSelected=2 checks neither mode item, yet the marked
    // dice roll as they do without a file.
    const Case cases[] = {
        {"no file", {}, false, true, false, false, true, 7},
        {"suggestions on", "[Options]\nSuggestions=1\n", true, true, false, false, true, 7},
        {"keep selected", "[Options]\nKeepSelected=1\n", false, false, true, false, false, 7},
        {"quick roll", "[Options]\nQuickRoll=5\n", false, true, false, true, true, 1},
        {"keep selected and quick roll", "[options]\nkeepselected=1\nquickroll=1\n", false,
         false, true, true, false, 1},
        {"a mode the program never writes", "[Options]\nKeepSelected=2\n", false, false, false,
         false, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the file of the previous row would still be there for a row that has none.
        QFile::remove(SettingsPath());
        if (!c.file.isEmpty())
            WriteSettings(c.file);
        window.reset();
        StartGameWith({"Ann"});

        EXPECT_EQ(Action("Scoringsuggestions1").isChecked(), c.suggestions);
        EXPECT_EQ(Action("ROLLselecteddice1").isChecked(), c.rollChecked);
        EXPECT_EQ(Action("KEEPselecteddice1").isChecked(), c.keepChecked);
        EXPECT_EQ(Action("QuickRoll1").isChecked(), c.quickRoll);
        EXPECT_EQ(PassesPerRoll(), c.passes);
        // PassesPerRoll has used the first roll of the turn. A new game starts the turn again, so
        // that the two rolls in MarkedDiceRoll are the first and the second.
        boxes.Answer(true); // same players
        Trigger("NewGame1");
        EXPECT_EQ(MarkedDiceRoll(), c.marksRoll);
    }
}

TEST_F(StartupOptions, EachOptionCommandStoresItsNewValue) {
    StartGameWith({"Ann"});
    struct Step {
        const char* action;
        const char* key;
        int stored;
    };
    // The steps run in order on one window, each from the state the last one left. Choosing KEEP
    // again stores 1 again, while QuickRoll1 and Scoringsuggestions1 switch back to 0 when
    // triggered a second time.
    const Step steps[] = {
        {"KEEPselecteddice1", "KeepSelected", 1}, {"KEEPselecteddice1", "KeepSelected", 1},
        {"ROLLselecteddice1", "KeepSelected", 0}, {"QuickRoll1", "QuickRoll", 1},
        {"QuickRoll1", "QuickRoll", 0},           {"Scoringsuggestions1", "Suggestions", 1},
        {"Scoringsuggestions1", "Suggestions", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        Trigger(step.action);
        EXPECT_EQ(StoredOption(SettingsFile(SettingsPath()), step.key), step.stored);
    }
    EXPECT_FALSE(Action("KEEPselecteddice1").isChecked());
    EXPECT_TRUE(Action("ROLLselecteddice1").isChecked());
    EXPECT_TRUE(boxes.shown.empty());
}

// Whatever the on/off options are, each has one check item of its own in
// the Options menu, which writes that option alone, on and off, and shows
// what it wrote.
TEST_F(StartupOptions, EachOnOffOptionHasOneCheckItemThatWritesItAlone) {
    StartGameWith({"Ann"});
    auto key = [](Option option) { return QString::fromUtf8(OptionKey(option)); };
    QStringList keys;
    for (Option option : AllOptions)
        keys << key(option);
    std::map<Option, int> items;
    for (QAction* item : Find<QMenu>("Options2").actions()) {
        // An item in an action group is one choice among several, not a switch of its own, so it
        // is not counted.
        if (!item->isCheckable() || item->actionGroup())
            continue;
        SCOPED_TRACE(item->objectName().toStdString());
        std::vector<Option> written;
        // Both values are worked out before the first trigger. An item that starts unchecked gives
        // true, then false, so the second pass puts it back as it was.
        for (bool on : {!item->isChecked(), item->isChecked()}) {
            // With the file gone, the keys found after the trigger are those this trigger wrote.
            QFile::remove(SettingsPath());
            item->trigger();
            const SectionValues stored = SettingsFile(SettingsPath()).ReadOptions(keys);
            written.clear();
            for (Option option : AllOptions)
                if (stored.ReadText(key(option), "missing") != "missing")
                    written.push_back(option);
            // This must stop the test on failure, because written[0] is read below and again after
            // the loop.
            ASSERT_EQ(written.size(), 1u);
            EXPECT_NE(OnOffValue(written[0]), nullptr) << key(written[0]).toStdString();
            EXPECT_EQ(stored.ReadInt(key(written[0]), -1), on ? 1 : 0);
            EXPECT_EQ(item->isChecked(), on);
            EXPECT_EQ(window->CurrentGame().OptionOn(written[0]), on);
        }
        ++items[written[0]];
    }
    // An option no item wrote is missing from the map and reads as 0 here, which is right just for
    // options without an on/off value.
    for (Option option : AllOptions) {
        SCOPED_TRACE(OptionKey(option));
        EXPECT_EQ(items[option], OnOffValue(option) ? 1 : 0);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartupOptions, ChoosingKeepTwiceLeavesKeepChecked) {
    StartGameWith({"Ann"});
    Trigger("KEEPselecteddice1");
    Trigger("KEEPselecteddice1");
    EXPECT_TRUE(Action("KEEPselecteddice1").isChecked());
    EXPECT_FALSE(Action("ROLLselecteddice1").isChecked());
}

TEST_F(StartupOptions, ARefusedOptionWriteIsShownAsAnError) {
    ASSERT_TRUE(QDir().mkpath(SettingsPath())); // a folder where the file should be
    StartGameWith({"Ann"});
    Trigger("QuickRoll1");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, ScriptedMessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.shown[0].text, "Unable to write to " + SettingsPath());
    // The option is in force for this run all the same.
    EXPECT_TRUE(Action("QuickRoll1").isChecked());
}

TEST_F(StartupOptions, CancellingTheFirstNewGameDialogEndsTheProgram) {
    CreateWindow();
    // The script is queued before FormActivate, which brings up the dialog. A name is entered
    // first, and the answer is queued before Escape because that key raises the question.
    dialogs.Then([this](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>("PlayerName");
        edit->setText("Ann");
        QTest::keyClick(edit, Qt::Key_Return);
        boxes.Answer(true);
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    window->FormActivate();
    EXPECT_EQ(boxes.Texts(), QStringList{"Do you want to quit the game?"});
    EXPECT_TRUE(window->isHidden());
}

} // namespace

#include <QActionGroup>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>

#include "app/About.h"
#include "app/HelpViewer.h"
#include "game/Game.h"
#include "review/Review.h"
#include "stats/Statistics.h"
#include "storage/Top10.h"
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

using Kind = ScriptedMessageBoxes::Kind;

// An environment variable set for one test and put back afterwards.
class ScopedEnv {
public:
    // The initializers read the old state before the body overwrites it, so the order matters.
    // Only the pointer to the name is kept: it must outlive the object, as a string literal does.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    // A variable that was unset is removed again rather than set to an empty value, since programs
    // can tell the two apart.
    ~ScopedEnv() {
        if (wasSet_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a value set in between.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    // qgetenv returns an empty array both for an unset and for an empty variable, so old_ alone
    // could not tell which one to restore.
    bool wasSet_;
    QByteArray old_;
};

// Reads the labels of the table's first row. A label that is missing yields a text such as "(no
// Score1)", so the comparison fails with a readable message instead of a null access.
QStringList FirstRow(const QDialog& dialog) {
    QStringList row;
    for (const char* name : {"Player1", "Score1", "Date1"}) {
        const auto* label = dialog.findChild<QLabel*>(name);
        row << (label ? label->text() : QString("(no %1)").arg(name));
    }
    return row;
}

// The ASSERT leaves only this function when the button is missing. The calling callback goes on,
// with the failure already recorded.
void Click(QDialog& dialog, const char* button) {
    auto* found = dialog.findChild<QPushButton*>(button);
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
}

// The category a hint names by its caption.
Category CategoryNamed(const QString& caption) {
    // The caption is passed with its explicit length, so the comparison does not depend on a
    // terminating zero after its data.
    for (Category category : AllCategories)
        if (QString::fromUtf8(CategoryCaption(category).data(),
                              static_cast<qsizetype>(CategoryCaption(category).size())) == caption)
            return category;
    // An unknown caption ends the test through the exception, which GoogleTest reports as a
    // failure, because a function with a return value cannot use ASSERT.
    throw std::runtime_error("no category " + caption.toStdString());
}

class Commands : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dataDir.isValid());
        // The help file is looked for in the data folders as well; these keep
        // the tests from ever finding an installed one.
        dataHome = std::make_unique<ScopedEnv>("XDG_DATA_HOME", dataDir.filePath("home").toUtf8());
        dataDirs = std::make_unique<ScopedEnv>("XDG_DATA_DIRS", dataDir.filePath("dirs").toUtf8());
    }
    // The window goes first, so that it never runs with the restored variables. The resets also
    // work on null pointers, which is what they meet if SetUp stopped at its assertion.
    void TearDown() override {
        window.reset();
        dataDirs.reset();
        dataHome.reset();
    }

    QStringList Captions() const {
        QStringList captions;
        for (int i = 0; i < Tabs().count(); ++i)
            captions << Tabs().tabText(i);
        return captions;
    }

    // Looks at every card by selecting its tab, the one on view last: selecting
    // the tab that is already selected would not show its card afresh.
    // The dice of a game given up are gone from the table, none of them marked.
    bool NoDieShownOrMarked() {
        bool cleared = true;
        for (int number = 1; number <= 5; ++number)
            cleared = cleared && !Die(number).isVisible() && !Selected(number);
        return cleared;
    }

    // Every card of the game is empty, and the one on view shows it so. The
    // other tabs cannot be looked at while the game asks its question.
    bool EveryCardEmpty() {
        // The cards that are not on view are checked in the game's own data, and the one on view
        // also through its labels. Both must agree, so a card that was cleared but not redrawn
        // counts as not empty.
        const PlayerList& players = window->CurrentGame().Players();
        bool empty = true;
        for (int player = 0; player < players.Count(); ++player)
            for (Category category : AllCategories)
                for (Column column : AllColumns)
                    empty = empty && players.Card(player).IsEmpty(category, column);
        for (const QString& cell : CellNames())
            empty = empty && LabelText(cell).isEmpty();
        // An empty card still shows a total, so the expected text here is "0" and not an empty
        // label.
        return empty && LabelText("GrandTotal") == "0";
    }

    // Two players: Ann and Bob have each entered a roll, and Ann has rolled
    // twice in her second turn with a die marked.
    void StartAndPlayIntoASecondTurn() {
        // The position has something in it for each thing a command could disturb: one entry on
        // each card, two rolls used up in Ann's turn and a die left marked. The turns alternate,
        // so Chance1 goes to Ann and Sixes2 to Bob.
        StartGameWith({"Ann", "Bob"});
        PlayTurn("Chance1", {6, 6, 5, 5, 4});
        PlayTurn("Sixes2", {6, 6, 6, 1, 2});
        Roll();
        ClickDie(2);
        Roll();
        ClickDie(4);
    }

    // The help window stands beside the game, not inside it.
    static HelpViewer* OpenHelpViewer() {
        // The viewer has no parent, so a search among the window's children would miss it. A
        // hidden viewer is found too, so callers must check visibility themselves.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* viewer = qobject_cast<HelpViewer*>(top))
                return viewer;
        return nullptr;
    }

    // Declared before the variables that point into it, so the folder is removed after they are
    // gone.
    QTemporaryDir dataDir;
    std::unique_ptr<ScopedEnv> dataHome, dataDirs;
};

TEST_F(Commands, NewGameMidTurnClearsEveryCardAndTheTableBeforeAsking) {
    struct Case {
        const char* what;
        bool samePlayers;
        QStringList playersAfter;
    };
    const Case cases[] = {
        {"the same players", true, {"Ann", "Bob"}},
        {"new players", false, {"Cid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        CreateWatchedWindow();
        StartAndPlayIntoASecondTurn();

        QStringList captionsAsked;
        QString playersAsked = "?";
        bool emptyAsked = false;
        bool tableClearedAsked = false;
        watchedBoxes.onShown = [&](const QString&) {
            captionsAsked = Captions();
            playersAsked = LabelText("txtCurrentPlayer") + LabelText("txtNextUp");
            emptyAsked = EveryCardEmpty();
            tableClearedAsked = NoDieShownOrMarked();
        };
        int tabsInDialog = -1;
        if (!c.samePlayers)
            dialogs.Then([&](QDialog& dialog) {
                tabsInDialog = Tabs().count();
                EnterPlayers(dialog, c.playersAfter);
            });
        boxes.Clear();
        boxes.Answer(c.samePlayers);
        const int runsBefore = dialogs.runs;

        Trigger("NewGame1");
        watchedBoxes.onShown = nullptr;

        // Asked once, at once: no result, no high scores for the game given up.
        EXPECT_EQ(boxes.Texts(), QStringList{SamePlayersText});
        EXPECT_EQ(boxes.shown.front().kind, Kind::Confirm);
        EXPECT_EQ(dialogs.runs - runsBefore, c.samePlayers ? 0 : 1);
        EXPECT_FALSE(SettingsText().contains("Top10"));
        EXPECT_EQ(captionsAsked, (QStringList{"Ann", "Bob"}));
        EXPECT_EQ(playersAsked, "");
        EXPECT_TRUE(emptyAsked);
        EXPECT_TRUE(tableClearedAsked);
        EXPECT_EQ(tabsInDialog, c.samePlayers ? -1 : 0);

        EXPECT_EQ(Captions(), c.playersAfter);
        EXPECT_EQ(Tabs().currentIndex(), 0);
        EXPECT_EQ(LabelText("txtCurrentPlayer"), c.playersAfter.front());
        EXPECT_TRUE(EveryCardEmpty());
        EXPECT_EQ(RollButton().text(), "&Roll #1");
        EXPECT_TRUE(RollButton().isEnabled());
        EXPECT_TRUE(NoDieShownOrMarked());
        EXPECT_TRUE(boxes.answers.empty());
        EXPECT_TRUE(dialogs.actions.empty());
    }
}

TEST_F(Commands, ExitAsksFirstAndOnlyYesClosesTheWindow) {
    struct Case {
        const char* what;
        bool yes;
    };
    const Case cases[] = {{"No", false}, {"Yes", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.reset();
        StartAndPlayIntoASecondTurn();
        const std::vector<std::string> before = Scene();
        const bool undoBefore = Action("Undo1").isEnabled();
        boxes.Clear();
        boxes.Answer(c.yes);

        // This is the action that asks whether to quit, despite its name.
        Trigger("Options1");

        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, Kind::Confirm);
        EXPECT_EQ(boxes.shown[0].text, QuitText);
        EXPECT_EQ(window->isHidden(), c.yes);
        // Holds for Yes as well: closing hides the window but leaves the game in it as it was.
        EXPECT_EQ(Scene(), before);
        EXPECT_EQ(Action("Undo1").isEnabled(), undoBefore);
    }
}

TEST_F(Commands, TheWindowCommandsOpenTheirDialogsOverTheGame) {
    struct Case {
        const char* action;
        const char* dialogClass;
        const char* okButton;
    };
    const Case cases[] = {
        {"HighScores1", TfrmTop10::staticMetaObject.className(), "OkBtn"},
        {"Statistics1", TfrmStatistics::staticMetaObject.className(), "CloseBtn"},
        {"AboutFivaro1", TfrmAbout::staticMetaObject.className(), "BitBtn1"},
    };
    StartAndPlayIntoASecondTurn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const std::vector<std::string> before = Scene();
        boxes.Clear();
        QString shown;
        const QWidget* owner = nullptr;
        int result = -1;
        dialogs.Then([&](QDialog& dialog) {
            shown = dialog.metaObject()->className();
            owner = dialog.parentWidget();
            Click(dialog, c.okButton);
            result = dialog.result();
        });

        Trigger(c.action);

        EXPECT_EQ(shown, c.dialogClass);
        EXPECT_EQ(owner, window.get());
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_TRUE(dialogs.actions.empty());
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(Scene(), before);
    }
}

// Each dialog opens at its offset from the game's top-left corner, and where
// the game stands near the screen's edge, as near to it as the screen allows.
TEST_F(Commands, HighScoresAndAboutOpenAtTheirOffsetsFromTheGameAndOnTheScreen) {
    struct Case {
        const char* action;
        QPoint offset;
    };
    const Case cases[] = {{"HighScores1", {158, 33}}, {"AboutFivaro1", {136, 63}}};
    StartGameWith({"Ann"});
    const QRect screen = window->screen()->availableGeometry();
    // The first corner leaves room for the offsets: 20 + 158 puts the high scores 178 pixels from
    // the screen's left edge. The second stands 200 pixels from the right edge, so the same offset
    // would leave the dialog only about 42 pixels and it has to move left.
    const QPoint corners[] = {screen.topLeft() + QPoint(20, 10),
                              screen.bottomRight() - QPoint(200, 100)};
    for (const QPoint corner : corners) {
        window->move(corner);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.action) + " with the game at " + std::to_string(corner.x()) +
                         "," + std::to_string(corner.y()));
            QRect opened;
            dialogs.Then([&](QDialog& dialog) {
                opened = dialog.frameGeometry();
                dialog.accept();
            });

            Trigger(c.action);

            if (corner == corners[0]) {
                EXPECT_EQ(opened.topLeft(), window->frameGeometry().topLeft() + c.offset);
            } else {
                EXPECT_TRUE(screen.contains(opened)) << opened.x() << "," << opened.y();
                // Being on the screen is not enough: the dialog must touch the right edge, which
                // shows that it was moved no further than needed.
                EXPECT_EQ(opened.right(), screen.right());
            }
        }
    }
}

// The statistics are of the games the window is given, asked for afresh at
// every opening; a window given none has none to show.
TEST_F(Commands, StatisticsShowTheFinishedGamesTheWindowIsGiven) {
    StartGameWith({"Ann"});
    const auto firstColumn = [this] {
        QStringList shown;
        dialogs.Then([&shown](QDialog& dialog) {
            const QAbstractItemModel& model = *dialog.findChild<QTableView*>()->model();
            for (int row = 0; row < model.rowCount(); ++row)
                shown << model.index(row, 0).data().toString();
            dialog.accept();
        });
        Trigger("Statistics1");
        return shown;
    };
    EXPECT_EQ(firstColumn(), QStringList{"No finished games yet."});

    std::vector<FinishedGame> games;
    int asked = 0;
    window->SetFinishedGames([&] {
        ++asked;
        return games;
    });
    games.push_back({1, QDateTime::currentDateTime(), {{"Ann", std::nullopt, 210}}});
    EXPECT_EQ(firstColumn(), QStringList{"Ann"});
    games.push_back({2, QDateTime::currentDateTime(), {{"Bob", std::nullopt, 150}}});
    games.push_back({3, QDateTime::currentDateTime(), {{"Bob", std::nullopt, 170}}});
    EXPECT_EQ(firstColumn(), (QStringList{"Bob", "Ann"}));
    EXPECT_EQ(asked, 2);
}

// ROLL and KEEP selected dice are one choice of two, drawn as radio items.
TEST_F(Commands, TheRollModesAreOneExclusiveChoice) {
    StartGameWith({"Ann"});
    QActionGroup* group = Action("ROLLselecteddice1").actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Action("KEEPselecteddice1").actionGroup(), group);
    EXPECT_EQ(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    // ROLL is chosen twice in a row because triggering the checked item again must leave it
    // checked, not switch both off.
    for (const char* chosen : {"KEEPselecteddice1", "ROLLselecteddice1", "ROLLselecteddice1"}) {
        SCOPED_TRACE(chosen);
        Trigger(chosen);
        EXPECT_EQ(group->checkedAction(), &Action(chosen));
    }
}

TEST_F(Commands, HighScoresShowsTheStoredTableAndClearsItOnlyWhenConfirmed) {
    const QStringList stored{"Ann", "120", "Mar 07, 1996"};
    struct Case {
        const char* what;
        bool yes;
        QStringList firstRowAfter;
    };
    const Case cases[] = {
        {"answered No", false, stored},
        {"answered Yes", true, {" --- ", "0", " --- "}},
    };
    StartGameWith({"Ann"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, since answering Yes removes the table. The window is already
        // open by then, so the dialog has to read the file when it opens.
        WriteSettings("[Top10]\nName1=Ann\nScore1=120\nDate1=Mar 07, 1996\n");
        boxes.Clear();
        boxes.Answer(c.yes);
        QStringList rowBefore, rowAfter;
        bool openAfterClear = false;
        dialogs.Then([&](QDialog& dialog) {
            rowBefore = FirstRow(dialog);
            // The scripted answer is used up within this click, so the row read next already shows
            // its effect.
            Click(dialog, "ClearBtn");
            rowAfter = FirstRow(dialog);
            openAfterClear = dialog.isVisible();
            Click(dialog, "OkBtn");
        });

        Trigger("HighScores1");

        EXPECT_EQ(rowBefore, stored);
        EXPECT_EQ(rowAfter, c.firstRowAfter);
        EXPECT_TRUE(openAfterClear);
        EXPECT_EQ(boxes.Texts(), QStringList{ClearQuestion});
        // Clearing takes the whole section out of the file and does not just store empty rows.
        EXPECT_EQ(SettingsText().contains("[Top10]"), !c.yes);
        EXPECT_TRUE(boxes.answers.empty());
    }
}

TEST_F(Commands, ContentsOpensTheHelpFileAtItsContentsTopic) {
    // Enough text above the topic that the viewer has to scroll to show it.
    QByteArray html = "<html><body><h1>Preface</h1>";
    for (int i = 0; i < 200; ++i)
        html += "<p>Filler paragraph.</p>";
    html += "<h1><a name=\"Contents\"></a>The contents</h1>";
    // Text is needed below the topic too: without it the viewer would reach the end of the
    // document before the heading got to the top.
    for (int i = 0; i < 200; ++i)
        html += "<p>More filler.</p>";
    html += "</body></html>";
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Stops the test before it writes anything if the folder is not inside the temporary one, so a
    // user's real data folder stays untouched.
    ASSERT_TRUE(folder.startsWith(dataDir.path())) << folder.toStdString();
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + "/FIVARO.HLP");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
    // Closing writes out the buffered text, so the viewer finds the complete file.
    file.close();
    StartGameWith({"Ann"});

    Trigger("Contents1");

    EXPECT_TRUE(boxes.shown.empty());
    HelpViewer* viewer = OpenHelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    auto* browser = viewer->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    // The position lies just inside the top-left corner of the view, so the block found there is
    // the one scrolled to the top.
    EXPECT_EQ(browser->cursorForPosition(QPoint(10, 10)).block().text(), "The contents");

    // Wholly on the screen, beside the game or, where the screen has no room
    // for that, over the game only as far as the screen's edge demands.
    const QRect screen = window->screen()->availableGeometry();
    const QRect help = viewer->frameGeometry(), game = window->frameGeometry();
    EXPECT_TRUE(screen.contains(help));
    // Passes if the viewer is entirely to the right or left of the game, or if it overlaps it
    // while touching a side of the screen.
    EXPECT_TRUE(help.left() > game.right() || help.right() < game.left() ||
                help.left() == screen.left() || help.right() == screen.right());

    // A window of its own, which goes with the game.
    EXPECT_EQ(viewer->parentWidget(), nullptr);
    // Without a parent the viewer is not closed by Qt along with the game, so the window has to
    // see to it. The pointer is used once more afterwards, so the viewer must still exist at that
    // point.
    window->close();
    EXPECT_FALSE(viewer->isVisible());
}

TEST_F(Commands, ContentsWithoutTheHelpFileSaysSo) {
    // A help file found here would make the test fail for a reason that has nothing to do with the
    // command.
    ASSERT_EQ(HelpViewer::FindHelpFile("FIVARO.HLP"), "") << "a help file where the test looks";
    StartGameWith({"Ann"});

    Trigger("Contents1");

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Error);
    EXPECT_TRUE(boxes.shown[0].text.contains("FIVARO.HLP")) << boxes.shown[0].text.toStdString();
    const HelpViewer* viewer = OpenHelpViewer();
    // Whether the viewer was never created or merely stays hidden makes no difference.
    EXPECT_TRUE(!viewer || viewer->isHidden());
    EXPECT_TRUE(window->isVisible());
}

} // namespace

// The expert's hint tells in plain words what to do with the roll and
// changes nothing in the game.
TEST_F(Commands, AHintSaysWhatTheExpertWouldDoAndChangesNothing) {
    StartGameWith({"Ann"});
    Trigger("Hint1");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.back().kind, Kind::Hint);
    EXPECT_EQ(boxes.shown.back().text, "Roll the dice first: there is nothing to advise on before "
                                       "the first roll of a turn.");

    // The options are the default ones: the marked dice roll again.
    const QString expectation = "\n\nExpected final score: [0-9]+\\.\nNine games in ten from "
                                "here end between [0-9]+ and [0-9]+\\.$";
    // Accepts the three ways of naming dice: "the die showing 2", "the dice showing 6, 6 and 2"
    // and "all five dice".
    const QRegularExpression reroll(
        "^Mark (the die showing [1-6]|the dice showing [1-6](, [1-6])* and "
        "[1-6]|all five dice) and roll\\." +
        expectation);
    // The first group is the score and the second the caption, both used below. The column word
    // closes the pattern, so a caption may itself contain a comma.
    const QRegularExpression entry("^Enter ([0-9]+) in (.+), (single|double|triple) column\\." +
                                   expectation);
    for (int roll = 1; roll <= 3; ++roll) {
        SCOPED_TRACE(roll);
        Roll();
        // Fixed faces make the named score checkable: four sixes and a two give 24 in Sixes and 26
        // for Chance.
        SetFaces({6, 6, 6, 6, 2});
        const std::vector<std::string> before = Scene();
        const bool undo = Action("Undo1").isEnabled();
        Trigger("Hint1");
        const QString text = boxes.shown.back().text;
        EXPECT_EQ(boxes.shown.back().kind, Kind::Hint);
        // With a roll left, either advice can be the better one, so both forms pass. After the
        // third roll only an entry is possible.
        if (roll < 3) {
            EXPECT_TRUE(reroll.match(text).hasMatch() || entry.match(text).hasMatch())
                << text.toStdString();
        } else {
            const QRegularExpressionMatch match = entry.match(text);
            ASSERT_TRUE(match.hasMatch())
                << "with no roll left only an entry: " << text.toStdString();
            // The cell it names is open and the score is what the dice make there.
            const Category category = CategoryNamed(match.captured(2));
            EXPECT_EQ(match.captured(1).toInt(), CategoryScore(category, {6, 6, 6, 6, 2}));
        }
        EXPECT_EQ(Scene(), before) << "a hint marks, enters and rolls nothing";
        EXPECT_EQ(Action("Undo1").isEnabled(), undo);
        // Marks the die showing 2, so that the next roll has a die to throw.
        ClickDie(5);
    }
}

TEST_F(Commands, NoHintBetweenGamesOrWhileTheDiceRoll) {
    CreateWindow();
    Trigger("Hint1");
    EXPECT_TRUE(boxes.shown.empty()) << "before the first game";

    StartGameWith({"Ann"});
    // The signal is emitted during a roll, so the hint is requested at a moment when the dice have
    // not yet settled. The window is also the context object, which ends the connection with it.
    QObject::connect(window.get(), &TfrmFivaro::PassRolled, window.get(),
                     [this] { Trigger("Hint1"); });
    Roll();
    EXPECT_TRUE(boxes.shown.empty()) << "while the dice roll";
}

namespace {

// Game Review reviews the last finished game, and the Statistics window the
// chosen row's last game, each asked for by its id; with no finished game
// the review says there is nothing to review.
TEST_F(Commands, GameReviewReviewsTheLastFinishedGameOrSaysThereIsNone) {
    StartGameWith({"Ann"});
    const int runs = dialogs.runs;
    Trigger("GameReview1");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Information);
    EXPECT_EQ(boxes.shown[0].text, "No game has been finished yet: there is nothing to review.");
    EXPECT_EQ(dialogs.runs, runs);

    const QDateTime evening(QDate(2026, 12, 26), QTime(19, 0), Qt::UTC);
    window->SetFinishedGames([&] {
        return std::vector<FinishedGame>{
            {4, evening, {{"Ann", std::nullopt, 210}, {"Bob", std::nullopt, 250}}},
            {9, evening.addSecs(60), {{"Bob", std::nullopt, 170}}},
        };
    });
    std::vector<qint64> asked;
    window->SetRecordedGames([&](qint64 id) {
        asked.push_back(id);
        return RecordedGame{.id = id, .seats = {{"Ann", {}}}, .actions = {}};
    });
    const auto reviewed = [this](QDialog& dialog) {
        EXPECT_STREQ(dialog.metaObject()->className(), TfrmReview::staticMetaObject.className());
        dialog.accept();
    };
    boxes.Clear();
    dialogs.Then(reviewed);
    Trigger("GameReview1");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(asked, std::vector<qint64>{9});

    // In the statistics Bob's row comes first, then Ann's: her last game is 4.
    dialogs.Then([](QDialog& statistics) {
        QTest::keyClick(statistics.findChild<QTableView*>("PlayerTable"), Qt::Key_Down);
        Click(statistics, "ReviewBtn");
        statistics.accept();
    });
    dialogs.Then(reviewed);
    Trigger("Statistics1");
    EXPECT_EQ(asked, (std::vector<qint64>{9, 4}));
    EXPECT_TRUE(dialogs.actions.empty());
}

} // namespace

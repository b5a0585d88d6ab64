/*
 * Plays whole games to chosen totals and checks what follows the last entry: the result dialog,
 * the Top10 table in the settings file, and the questions about playing again. CardPlan turns a
 * total into dice for each cell, and PlayGame enters them in turn order through the real window.
 * Dialogs and message boxes open inside the last double click, so their answers and actions must
 * be queued before it. The tests then read the window, the boxes shown and the settings file.
 */
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <functional>

#include "base/Bidi.h"
#include "game/Newgame.h"
#include "game/Tie.h"
#include "game/Winner.h"
#include "scorecard/ScorecardPanel.h"
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/StoredSettings.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

using Kind = ScriptedMessageBoxes::Kind;

// Faces that score nothing in the category. None shows five alike, so no entry
// can earn a bonus Fivaro once the "Fivaro!" cells are filled.
DiceFaces NothingIn(Category category) {
    // The low categories get faces with no 1, 2 or 3; the rest get 1, 1, 2, 2, 3, which has no 4,
    // 5 or 6, no three alike and no run of four. Chance would still count 9 there, so CardPlan
    // handles it before calling this.
    if (static_cast<int>(category) <= static_cast<int>(Category::Threes))
        return {4, 4, 5, 5, 6};
    return {1, 1, 2, 2, 3};
}

// Five dice that add up to the sum, 6 to 29, never five alike.
DiceFaces AddingUpTo(int sum) {
    // Starts from five ones and fills the dice from the left, each taking at most 5 more. For 17
    // the extra is 12, giving 6, 6, 3, 1, 1; for 29 it is 24, giving 6, 6, 6, 6, 5. Sums of 5 and
    // 30 are outside the range because only five equal dice make them.
    DiceFaces faces{1, 1, 1, 1, 1};
    int extra = sum - 5;
    for (int& face : faces) {
        const int step = std::min(extra, 5);
        face += step;
        extra -= step;
    }
    return faces;
}

// The rolls that make a card end on a given grand total, 36 to 294: every cell
// scores nothing but the three Chance cells, which count once, twice and three
// times; a total they cannot reach takes a Large Straight in column 3 (120).
class CardPlan {
public:
    // Fills the triple Chance first, then the double, and leaves the remainder to the single one.
    // For 120: (120 - 18) / 3 is 34, clamped to 29, leaving 33; (33 - 6) / 2 is 13, leaving 7; and
    // 87 + 26 + 7 is 120. For 200 the straight takes 120, and the remaining 80 becomes 60 + 14 +
    // 6.
    explicit CardPlan(int total) {
        int rest = total;
        largeStraight_ = total > 29 * (1 + 2 + 3);
        if (largeStraight_)
            rest -= 3 * 40;
        // The 6 and 2 * 6 held back are the least that the single and double Chance cells can
        // score. Without them a small total would leave those cells less than five dice can show
        // without being all alike.
        chance_[2] = std::clamp((rest - 6 - 2 * 6) / 3, 6, 29);
        rest -= 3 * chance_[2];
        chance_[1] = std::clamp((rest - 6) / 2, 6, 29);
        chance_[0] = rest - 2 * chance_[1];
    }

    DiceFaces Faces(Category category, Column column) const {
        // Column values count from 1 for the single column, so one less is the index into chance_.
        if (category == Category::Chance)
            return AddingUpTo(chance_[static_cast<std::size_t>(column) - 1]);
        if (category == Category::LargeStraight && column == Column::Triple && largeStraight_)
            return {1, 2, 3, 4, 5};
        return NothingIn(category);
    }

private:
    std::array<int, 3> chance_{};
    bool largeStraight_ = false;
};

// The C locale keeps the month name in English whatever the machine's language, so the text can be
// compared with the stored date.
QString Today() {
    return QLocale::c().toString(QDate::currentDate(), "MMM dd, yyyy");
}

// The keys of the file's "Top10" section, as written.
QStringList Top10Keys(const QByteArray& file) {
    // Works on the raw text to see which keys are really in the file, where a lookup with a
    // default could hide a missing one. Any other section header ends the collecting, and lines
    // without a key before the equals sign are skipped. An empty file gives an empty list.
    QStringList keys;
    bool inTop10 = false;
    for (const QByteArray& line : file.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith('['))
            inTop10 = text.compare("[Top10]", Qt::CaseInsensitive) == 0;
        else if (inTop10 && text.indexOf('=') > 0)
            keys << text.left(text.indexOf('='));
    }
    return keys;
}

QString LabelIn(const QDialog& dialog, const char* name) {
    // A missing label yields a text naming it, so the comparison fails with a readable message
    // instead of a null pointer being followed.
    const auto* label = dialog.findChild<QLabel*>(name);
    return label ? label->text() : QString("(no %1)").arg(name);
}

void ClickOk(QDialog& dialog) {
    auto* ok = dialog.findChild<QPushButton*>("BitBtn1");
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

class EndOfGame : public MainWindowTest {
protected:
    // Plays every turn of the game on the tabs, in turn order, so that each
    // card ends on its player's total. Just before the entry that ends the
    // game, `atLastEntry` scripts what the end of the game will ask.
    void PlayGame(const std::vector<int>& totals, const std::function<void()>& atLastEntry) {
        // One total per tab is required, since the totals are matched to players by position.
        ASSERT_EQ(Tabs().count(), static_cast<int>(totals.size()));
        // Triggering toggles the option, so it is done only when the option is off; otherwise a
        // second game could turn it off again.
        if (!Action("QuickRoll1").isChecked())
            Trigger("QuickRoll1");
        const std::vector<CardPlan> plans(totals.begin(), totals.end());
        const std::vector<ScoreCellLabel*>& cells = Find<ScorecardPanel>("pnlScoreCard").Cells();
        // All players fill one cell before anyone moves to the next, which is the order in which
        // the turns pass. The tab check in the loop stops the game at once if a turn did not move
        // on, before entries land on the wrong card.
        for (const ScoreCellLabel* cell : cells)
            for (std::size_t player = 0; player < plans.size(); ++player) {
                ASSERT_EQ(Tabs().currentIndex(), static_cast<int>(player));
                Roll();
                // The planned faces replace whatever the roll gave, so the total does not depend
                // on chance.
                SetFaces(plans[player].Faces(cell->CellCategory(), cell->CellColumn()));
                if (plans.size() > 1)
                    boxes.Answer(true); // satisfied with the entry
                // The last player's last cell ends the game. The script runs after the
                // confirmation's answer has been queued, because answers are used in order and the
                // confirmation is asked first.
                if (cell == cells.back() && player + 1 == plans.size())
                    atLastEntry();
                DoubleClick(cell->objectName());
            }
    }

    // Destroys the old window and drops the boxes shown and any unused answers, so that a failed
    // case cannot feed its leftovers to the next one.
    void StartNewWindowWith(const QStringList& names) {
        window.reset();
        boxes.Clear();
        boxes.answers.clear();
        StartGameWith(names);
    }

    QStringList Captions() const {
        QStringList captions;
        for (int i = 0; i < Tabs().count(); ++i)
            captions << Tabs().tabText(i);
        return captions;
    }

    // Builds the captions expected once totals are showing, such as "Bob (120)". Names pass
    // through IsolatedName, so one with direction controls is wrapped here as well. Both lists
    // must have the same length.
    static QStringList WithTotals(const QStringList& names, const std::vector<int>& totals) {
        QStringList captions;
        for (qsizetype i = 0; i < names.size(); ++i)
            captions << QString("%1 (%2)")
                            .arg(IsolatedName(names[i]))
                            .arg(totals[static_cast<std::size_t>(i)]);
        return captions;
    }

    // Every card on the tabs, each looked at by selecting its tab.
    void ExpectEveryCardEmpty() {
        for (int tab = 0; tab < Tabs().count(); ++tab) {
            SCOPED_TRACE(tab);
            SelectTab(tab);
            for (const ScoreCellLabel* cell : Find<ScorecardPanel>("pnlScoreCard").Cells())
                EXPECT_EQ(cell->text(), "") << cell->objectName().toStdString();
            EXPECT_EQ(LabelText("GrandTotal"), "0");
        }
        // Goes back to the first tab, because callers play on from here as the first player.
        SelectTab(0);
    }

    // An answer left over means a question was not asked, and an action left over means a dialog
    // did not open. Neither shows in the checks on the window itself.
    void ExpectEverythingScriptedWasUsed() const {
        EXPECT_TRUE(boxes.answers.empty());
        EXPECT_TRUE(dialogs.actions.empty());
    }
};

TEST_F(EndOfGame, TheResultDialogNamesTheWinnerOrEveryTiedPlayer) {
    struct Case {
        const char* what;
        QStringList names;
        std::vector<int> totals;
        bool tie;
        QString named;
        QString score;
    };
    // The cases place the tied players first, last and in the middle, to check both who is named
    // and how the names are joined. The case 120, 120, 150 checks that a tie met early does not
    // outlive a higher total.
    const Case cases[] = {
        {"one winner", {"Ann", "Bob", "Cid"}, {90, 120, 110}, false, "Bob", "120!"},
        {"the first and the last tie",
         {"Ann", "Bob", "Cid"},
         {200, 100, 200},
         true,
         "Ann and Cid",
         "200!"},
        {"a tie that leaves the first player out",
         {"Ann", "Bob", "Cid"},
         {100, 200, 200},
         true,
         "Bob and Cid",
         "200!"},
        {"three of four tie",
         {"Ann", "Bob", "Cid", "Dee"},
         {150, 90, 150, 150},
         true,
         "Ann, Cid and Dee",
         "150!"},
        {"all four tie",
         {"Ann", "Bob", "Cid", "Dee"},
         {150, 150, 150, 150},
         true,
         "Ann, Bob, Cid and Dee",
         "150!"},
        {"a higher total ends an earlier tie",
         {"Ann", "Bob", "Cid"},
         {120, 120, 150},
         false,
         "Cid",
         "150!"},
        {"one player", {"Ann"}, {60}, false, "Ann", "60!"},
        // A name that would reverse the rest of the line is isolated in it.
        {"a name with a right-to-left override",
         {"Ann", "Hal\u202E", "Bob"},
         {80, 80, 80},
         true,
         "Ann, \u2068Hal\u202E\u2069 and Bob",
         "80!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartNewWindowWith(c.names);
        QString dialogClass, named, score;
        // The labels are copied while the dialog is open, since the action is the only place that
        // gets hold of it. The comparisons wait until the game has ended.
        ASSERT_NO_FATAL_FAILURE(PlayGame(c.totals, [&] {
            dialogs.Then([&](QDialog& dialog) {
                dialogClass = dialog.metaObject()->className();
                named = LabelIn(dialog, "lblWinner");
                score = LabelIn(dialog, "lblScore");
                ClickOk(dialog);
            });
            boxes.Answer(false); // play again
        }));

        EXPECT_EQ(Captions(), WithTotals(c.names, c.totals));
        EXPECT_EQ(dialogClass, c.tie ? TfrmTie::staticMetaObject.className()
                                     : TfrmWinner::staticMetaObject.className());
        EXPECT_EQ(named, c.named);
        EXPECT_EQ(score, c.score);
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().kind, Kind::AskInformation);
        EXPECT_EQ(boxes.shown.back().text, PlayAgainText);
        EXPECT_TRUE(window->isHidden());
        ExpectEverythingScriptedWasUsed();
    }
}

TEST_F(EndOfGame, TheFirstGameInAFreshFileWritesTheWholeTableBeforeTheProgramEnds) {
    StartGameWith({"Ann", "Bob", "Cid"});
    // The date is taken before and after the game, as midnight may pass in between; either one is
    // accepted below.
    const QString dayBefore = Today();
    // Starts as true so that the test also fails if the result dialog never opens and the action
    // never runs.
    bool tableBeforeResult = true;
    ASSERT_NO_FATAL_FAILURE(PlayGame({90, 120, 110}, [&] {
        dialogs.Then([&](QDialog& dialog) {
            tableBeforeResult = !Top10Keys(SettingsText()).isEmpty();
            ClickOk(dialog);
        });
        boxes.Answer(false); // play again
    }));
    const QString dayAfter = Today();

    EXPECT_FALSE(tableBeforeResult);
    EXPECT_TRUE(window->isHidden());
    // Ten rows with a name, a score and a date each make 30 keys, so the unused rows are written
    // too.
    EXPECT_EQ(Top10Keys(SettingsText()).size(), 30);
    const SettingsFile settings(SettingsPath());
    // Best score first, unlike the seating order: 120, 110, 90.
    const QStringList names{"Bob", "Cid", "Ann"};
    const QStringList scores{"120", "110", "90"};
    for (int row = 1; row <= 10; ++row) {
        SCOPED_TRACE(row);
        const auto value = [&](const char* key) {
            return StoredText(settings, "Top10", key + QString::number(row), "(missing)");
        };
        if (row <= names.size()) {
            EXPECT_EQ(value("Name"), names[row - 1]);
            EXPECT_EQ(value("Score"), scores[row - 1]);
            EXPECT_TRUE(value("Date") == dayBefore || value("Date") == dayAfter)
                << value("Date").toStdString();
        } else {
            EXPECT_EQ(value("Name"), " --- ");
            EXPECT_EQ(value("Score"), "0");
            EXPECT_EQ(value("Date"), " --- ");
        }
    }
}

// The window manager's close while the result stands ends the program: the
// table holds the game before the window goes, and nothing more is asked.
TEST_F(EndOfGame, ClosingTheWindowOnTheResultWritesTheTableFirst) {
    StartGameWith({"Ann", "Bob"});
    bool hiddenWhileResult = false;
    QStringList tableWhileResult;
    ASSERT_NO_FATAL_FAILURE(PlayGame({90, 120}, [&] {
        dialogs.Then([&](QDialog&) {
            QCloseEvent close;
            // The event goes to the QWindow behind the widget, the way a close from the window
            // manager arrives. No click on OK is scripted, so this close alone has to end the
            // result dialog and let PlayGame return.
            QCoreApplication::sendEvent(window->windowHandle(), &close);
            // Both values are taken before the action returns, which shows that the table was
            // already written when the window hid and not at some later point.
            hiddenWhileResult = window->isHidden();
            tableWhileResult = Top10Keys(SettingsText());
        });
    }));

    EXPECT_TRUE(hiddenWhileResult);
    EXPECT_EQ(tableWhileResult.size(), 30);
    const SettingsFile settings(SettingsPath());
    EXPECT_EQ(StoredText(settings, "Top10", "Name1", "(missing)"), "Bob");
    // The lower of the two scores, Ann's 90, stands in the second row.
    EXPECT_EQ(StoredText(settings, "Top10", "Score2", "(missing)"), "90");
    EXPECT_EQ(boxes.Count(PlayAgainText), 0);
    EXPECT_TRUE(window->isHidden());
    ExpectEverythingScriptedWasUsed();
}

TEST_F(EndOfGame, PlayingAgainWithTheSamePlayersStartsOnEmptyCardsWithTheFirstPlayer) {
    struct Case {
        const char* what;
        QStringList names;
        std::vector<int> totals;
    };
    // With one player the last entry needs no confirmation and leaves Undo enabled.
    const Case cases[] = {
        {"one player", {"Ann"}, {80}},
        {"two players", {"Ann", "Bob"}, {80, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartNewWindowWith(c.names);
        ASSERT_NO_FATAL_FAILURE(PlayGame(c.totals, [&] {
            dialogs.Then(ClickOk);
            boxes.Answer(true); // play again
            boxes.Answer(true); // same players
        }));

        EXPECT_TRUE(window->isVisible());
        // Only the last two boxes are compared, because with two players each entry has put up a
        // confirmation before them.
        EXPECT_EQ(boxes.Texts().mid(boxes.Texts().size() - 2),
                  (QStringList{PlayAgainText, SamePlayersText}));
        EXPECT_EQ(boxes.shown.back().kind, Kind::Confirm);
        EXPECT_EQ(Captions(), c.names);
        EXPECT_EQ(Tabs().currentIndex(), 0);
        EXPECT_EQ(LabelText("txtCurrentPlayer"), c.names.front());
        // Undo must not reach back into the finished game. The case with one player matters here,
        // since its last entry leaves Undo enabled.
        EXPECT_FALSE(Action("Undo1").isEnabled());
        EXPECT_EQ(RollButton().text(), "&Roll #1");
        EXPECT_TRUE(RollButton().isEnabled());
        ExpectEveryCardEmpty();

        // The first player's turn is really on.
        PlayTurn("Ones1", {1, 1, 1, 2, 3});
        EXPECT_EQ(Tabs().tabText(0), c.names.front() + " (3)");
        ExpectEverythingScriptedWasUsed();
    }
}

TEST_F(EndOfGame, PlayingAgainWithNewPlayersAsksForThemOnAnEmptyStrip) {
    StartGameWith({"Ann", "Bob"});
    // No tab count can be -1, so a dialog that never opened cannot pass for an empty strip.
    int tabsWhenAsked = -1;
    bool newGameDialog = false;
    ASSERT_NO_FATAL_FAILURE(PlayGame({80, 90}, [&] {
        dialogs.Then(ClickOk);
        boxes.Answer(true);  // play again
        boxes.Answer(false); // same players
        dialogs.Then([&](QDialog& dialog) {
            newGameDialog = qobject_cast<TfrmNewGame*>(&dialog) != nullptr;
            tabsWhenAsked = Tabs().count();
            // Queued before the click because Cancel asks whether to quit from within the click
            // itself.
            boxes.Answer(true); // quit the game
            QTest::mouseClick(dialog.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
        });
    }));

    EXPECT_TRUE(newGameDialog);
    EXPECT_EQ(tabsWhenAsked, 0);
    EXPECT_EQ(boxes.Texts().mid(boxes.Texts().size() - 3),
              (QStringList{PlayAgainText, SamePlayersText, QuitGameText}));
    EXPECT_TRUE(window->isHidden());
    ExpectEverythingScriptedWasUsed();
}

TEST_F(EndOfGame, ARefusedTableWriteEndsTheSequenceAndLeavesTheGameOnScreen) {
    StartGameWith({"Ann", "Bob"});
    ASSERT_NO_FATAL_FAILURE(PlayGame({80, 90}, [&] {
        dialogs.Then(ClickOk);
        // A folder where the file was refuses every write, also for root.
        ASSERT_TRUE(QFile::remove(SettingsPath()));
        ASSERT_TRUE(QDir().mkpath(SettingsPath()));
    }));

    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().kind, Kind::Error);
    EXPECT_EQ(boxes.shown.back().text, "Unable to write to " + SettingsPath());
    // No answer was scripted for this question either: the sequence stops at the error.
    EXPECT_FALSE(boxes.Texts().contains(PlayAgainText));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Captions(), (QStringList{"Ann (80)", "Bob (90)"}));
    for (const ScoreCellLabel* cell : Find<ScorecardPanel>("pnlScoreCard").Cells())
        EXPECT_NE(cell->text(), "") << cell->objectName().toStdString();
    ExpectEverythingScriptedWasUsed();

    // Forgets the boxes of the finished game, so the list compared below holds only what New Game
    // asks.
    boxes.Clear();
    boxes.Answer(true); // same players
    Trigger("NewGame1");
    EXPECT_EQ(boxes.Texts(), QStringList{SamePlayersText});
    EXPECT_EQ(Captions(), (QStringList{"Ann", "Bob"}));
    EXPECT_EQ(LabelText("txtCurrentPlayer"), "Ann");
    EXPECT_TRUE(RollButton().isEnabled());
    ExpectEveryCardEmpty();
}

} // namespace

// Tries New Game and a roll from inside the result dialog's action, before OK is clicked. If New
// Game were taken, the question about the same players would appear and Ann's 150 could be lost
// from the table. Both counts and the stored row are checked.
TEST_F(EndOfGame, NewGameWhileTheResultIsShownIsRefusedAndTheGameStillReachesTheTable) {
    StartGameWith({"Ann"});
    ASSERT_NO_FATAL_FAILURE(PlayGame({150}, [&] {
        dialogs.Then([&](QDialog& dialog) {
            // Reaches the window while the result dialog's own loop runs.
            Trigger("NewGame1");
            Roll();
            ClickOk(dialog);
        });
        boxes.Answer(false); // play again
    }));
    EXPECT_EQ(boxes.Count(SamePlayersText), 0);
    EXPECT_EQ(boxes.Count(PlayAgainText), 1);
    EXPECT_TRUE(window->isHidden());
    const SettingsFile settings(SettingsPath());
    EXPECT_EQ(StoredText(settings, "Top10", "Name1", "(missing)"), "Ann");
    EXPECT_EQ(StoredText(settings, "Top10", "Score1", "(missing)"), "150");
}

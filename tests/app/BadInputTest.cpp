#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLocale>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scorecard/ScorecardPanel.h"
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/OwnFilesystem.h"
#include "tests/support/StoredSettings.h"

// What the window meets from outside that it never wrote itself: names of
// every kind, settings files written or edited by others, far-out values, and
// a disk that refuses to take the next write.

using namespace fivaro;
using namespace fivaro::testing;

namespace {

using Kind = ScriptedMessageBoxes::Kind;

const std::vector<std::string> OnlyPlayAgain{PlayAgainText};

// Every entry of every card is made with these faces, which never show five
// alike: 2 + 4 + 3 in the upper section and 9 for Chance in each column, so
// each card ends on 18 x (1 + 2 + 3).
const DiceFaces EveryRoll{1, 1, 2, 2, 3};
const std::string CardTotal = "108";

// A row of the high-score table as texts, the score as the file holds it.
struct Row {
    std::string name, score, date;
    friend bool operator==(const Row&, const Row&) = default;
};
void PrintTo(const Row& row, std::ostream* out) {
    *out << ::testing::PrintToString(row.name) << " " << row.score << " " << row.date;
}

const Row EmptyRow{" --- ", "0", " --- "};

std::string Today() {
    return QLocale::c().toString(QDate::currentDate(), "MMM dd, yyyy").toStdString();
}

// The lines of a file, without their line ends.
std::vector<std::string> LinesOf(const QByteArray& bytes) {
    std::vector<std::string> lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.push_back(line.toStdString());
    }
    return lines;
}

// Whether `wanted` stand in `lines` in this order, other lines between them.
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    auto at = lines.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, lines.end(), line);
        if (at == lines.end())
            return false;
        ++at;
    }
    return true;
}

class BadInput : public MainWindowTest {
protected:
    void StartFreshWindow(const QByteArray& settings, const QStringList& names) {
        window.reset();
        boxes.Clear();
        boxes.answers.clear();
        QFile::remove(SettingsPath());
        if (!settings.isEmpty())
            WriteSettings(settings);
        StartGameWith(names);
    }

    // Plays every turn of the game in turn order. Just before the entry that
    // ends the game, `atLastEntry` scripts what the end of the game will ask.
    void PlayWholeGame(const std::function<void()>& atLastEntry) {
        const std::vector<ScoreCellLabel*>& cells = Find<ScorecardPanel>("pnlScoreCard").Cells();
        const int players = Tabs().count();
        for (const ScoreCellLabel* cell : cells)
            for (int player = 0; player < players; ++player) {
                Roll();
                SetFaces(EveryRoll);
                if (players > 1)
                    boxes.Answer(true); // satisfied with the entry
                if (cell == cells.back() && player + 1 == players)
                    atLastEntry();
                DoubleClick(cell->objectName());
            }
    }

    // Plays the game to its end and leaves the program there.
    void PlayWholeGameAndStop() {
        PlayWholeGame([this] {
            dialogs.Then(ClickOk);
            boxes.Answer(false);
        });
    }

    static void ClickOk(QDialog& dialog) {
        auto* ok = dialog.findChild<QPushButton*>("BitBtn1");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    }

    // What File > High Scores shows, row by row.
    std::vector<Row> ShownHighScores() {
        std::vector<Row> rows;
        dialogs.Then([&rows](QDialog& dialog) {
            const auto text = [&dialog](const char* label, int row) {
                const auto* shown = dialog.findChild<QLabel*>(label + QString::number(row));
                return shown ? shown->text().toStdString() : std::string("(no label)");
            };
            for (int row = 1; row <= 10; ++row)
                rows.push_back({text("Player", row), text("Score", row), text("Date", row)});
            QTest::mouseClick(dialog.findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
        });
        Trigger("HighScores1");
        return rows;
    }

    // The rows as the file holds them, read as texts.
    std::vector<Row> StoredHighScores() const {
        const SettingsFile settings(SettingsPath());
        std::vector<Row> rows;
        for (int row = 1; row <= 10; ++row) {
            const auto text = [&](const char* key, const char* fallback) {
                return StoredText(settings, "Top10", key + QString::number(row), fallback)
                    .toStdString();
            };
            rows.push_back({text("Name", " --- "), text("Score", "0"), text("Date", " --- ")});
        }
        return rows;
    }

    // A game that ends at midnight is dated the day after: one day for every row.
    static std::vector<Row> OnOneDay(std::vector<Row> rows, const std::string& dayBefore) {
        for (Row& row : rows)
            if (row.date == dayBefore)
                row.date = Today();
        return rows;
    }

    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (int tab = 0; tab < Tabs().count(); ++tab)
            captions.push_back(Tabs().tabText(tab).replace("&&", "&").toStdString());
        return captions;
    }

    std::string Settings() const { return SettingsText().toStdString(); }
};

// How a name gets into the name box: typing knows only ASCII, and control
// characters come only from a paste.
enum class Entry { Typed, Pasted };

struct NameInput {
    const char* what;
    QString entered;
    Entry entry;
    QString kept; // empty: nobody is added
};

void EnterNames(QDialog& dialog, const std::vector<NameInput>& names) {
    auto* box = dialog.findChild<QLineEdit*>("PlayerName");
    ASSERT_NE(box, nullptr);
    for (const NameInput& name : names) {
        if (name.entry == Entry::Typed) {
            QTest::keyClicks(box, name.entered);
        } else {
            QGuiApplication::clipboard()->setText(name.entered);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        QTest::keyClick(box, Qt::Key_Return);
    }
    if (dialog.isVisible())
        QTest::mouseClick(dialog.findChild<QPushButton*>("StartGameBtn"), Qt::LeftButton);
}

TEST_F(BadInput, NamesComeBackAsEnteredOnTheTabsInTheFileAndInTheHighScores) {
    const QString x254(254, u'x');
    struct Game {
        const char* what;
        std::vector<NameInput> names;
    };
    const Game games[] = {
        {"names that look like markup or like the file's own lines",
         {
             {"an ampersand", "&Ann", Entry::Typed, "&Ann"},
             {"markup", "<b>Bob</b>", Entry::Typed, "<b>Bob</b>"},
             {"a section header", "[Top10]", Entry::Typed, "[Top10]"},
             {"a key line", "Name1=Eve", Entry::Typed, "Name1=Eve"},
             {"a comment mark", "; Cid", Entry::Typed, "; Cid"},
             {"quotes", "\"Dee\"", Entry::Typed, "\"Dee\""},
             {"backslashes", "C:\\Fay\\", Entry::Typed, "C:\\Fay\\"},
             {"the empty row's name", " --- ", Entry::Typed, " --- "},
         }},
        {"blank, right-to-left, emoji, control characters and length",
         {
             {"control characters only", "\x01\x02\x7F", Entry::Pasted, ""},
             {"blanks only", "   ", Entry::Typed, "   "},
             {"outer blanks", " Gus ", Entry::Typed, " Gus "},
             {"right-to-left", "דנה", Entry::Pasted, "דנה"},
             {"a right-to-left override", QString(QChar(0x202E)) + "Hal", Entry::Pasted,
              QString(QChar(0x202E)) + "Hal"},
             {"accents and an emoji", "Zoë 🎲", Entry::Pasted, "Zoë 🎲"},
             {"control characters", "Ivy\t\x01\x7F", Entry::Pasted, "Ivy"},
             {"300 characters", QString(300, u'j'), Entry::Typed, QString(255, u'j')},
             {"an emoji at the cut", x254 + "🎲z", Entry::Pasted, x254 + "🎲"},
         }},
    };
    for (const Game& game : games) {
        SCOPED_TRACE(game.what);
        const std::vector<NameInput>& names = game.names;
        window.reset();
        boxes.Clear();
        QFile::remove(SettingsPath());
        WriteSettings("[Options]\nQuickRoll=1\n");
        CreateWindow();
        dialogs.Then([&names](QDialog& dialog) { EnterNames(dialog, names); });
        window->FormActivate();

        std::vector<std::string> captions;
        std::vector<Row> rows;
        for (const NameInput& name : names)
            if (!name.kept.isEmpty()) {
                captions.push_back(name.kept.toStdString());
                rows.push_back({name.kept.toStdString(), CardTotal, Today()});
            }
        rows.resize(10, EmptyRow);
        const std::string dayBefore = Today();
        ASSERT_NO_FATAL_FAILURE(PlayWholeGame([this] {
            dialogs.Then(ClickOk);
            boxes.Answer(true); // play again
            boxes.Answer(true); // with the same players
        }));

        EXPECT_EQ(boxes.Texts().mid(boxes.Texts().size() - 2),
                  (QStringList{PlayAgainText, SamePlayersText}));
        // The next game, with the same players, has them on its tabs as entered.
        EXPECT_EQ(Captions(), captions);
        EXPECT_EQ(OnOneDay(StoredHighScores(), dayBefore), rows);
        EXPECT_EQ(OnOneDay(ShownHighScores(), dayBefore), rows);
        // No name opened a section or a key of its own: the options, the
        // section header and thirty keys, each on one line.
        const std::vector<std::string> lines = LinesOf(SettingsText());
        EXPECT_EQ(lines.size(), 2 + 1 + 30 + 1u); // the last line end leaves an empty piece
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "[Top10]"), 1);
        // The file itself holds the cut name, not only what a read returns.
        EXPECT_FALSE(SettingsText().contains(QByteArray(256, 'j')));
    }
}

TEST_F(BadInput, OptionValuesFarOutOfRangeGetTheDefaultAndNoMessage) {
    const QByteArray nines(400, '9');
    struct Case {
        const char* what;
        QByteArray options;
        bool suggestions, rollChecked, keepChecked, quickRoll;
    };
    const Case cases[] = {
        {"KeepSelected=-1, a mode the program never writes", "KeepSelected=-1", false, false, false,
         false},
        {"KeepSelected=65537, which would wrap around to 1", "KeepSelected=65537", false, true,
         false, false},
        {"KeepSelected=0x10001, which would wrap around to 1", "KeepSelected=0x10001", false, true,
         false, false},
        {"KeepSelected=1.0", "KeepSelected=1.0", false, true, false, false},
        {"QuickRoll=1e9", "QuickRoll=1e9", false, true, false, false},
        {"QuickRoll=99999", "QuickRoll=99999", false, true, false, false},
        {"QuickRoll=-99999", "QuickRoll=-99999", false, true, false, false},
        {"QuickRoll=0x7FFFFFFF", "QuickRoll=0x7FFFFFFF", false, true, false, false},
        {"QuickRoll=-32768, still a 16-bit number", "QuickRoll=-32768", false, true, false, true},
        {"Suggestions of 400 digits", "Suggestions=" + nines, false, true, false, false},
        {"Suggestions=32767", "Suggestions=32767", true, true, false, false},
        {"Suggestions with full-width digits", "Suggestions=\xEF\xBC\x91", false, true, false,
         false},
        {"all three in blanks and tabs", "Suggestions = \t1\nKeepSelected=\t1 \nQuickRoll =  1",
         true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = "[Options]\n" + c.options + "\n";
        StartFreshWindow(file, {"Ann"});

        EXPECT_EQ(Action("Scoringsuggestions1").isChecked(), c.suggestions);
        EXPECT_EQ(Action("ROLLselecteddice1").isChecked(), c.rollChecked);
        EXPECT_EQ(Action("KEEPselecteddice1").isChecked(), c.keepChecked);
        EXPECT_EQ(Action("QuickRoll1").isChecked(), c.quickRoll);
        QSignalSpy passes(window.get(), &TfrmFivaro::PassRolled);
        Roll();
        EXPECT_EQ(passes.count(), c.quickRoll ? 1 : 7);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(Settings(), file.toStdString());
    }
}

// A score that is no 16-bit number shows as the file holds it, but counts as 0
// when a game is merged in, and the table is written back whole: such a row
// keeps its name and date and now holds 0. The rows with real scores keep
// their scores and their order.
TEST_F(BadInput, ScoresFarOutOfRangeShowAsStoredAndTheRealScoresKeepTheirOrder) {
    const QByteArray nines(300, '9');
    const QByteArray file = "[Options]\nQuickRoll=1\n"
                            "[Top10]\n"
                            "Name1=Huge\nScore1=99999\nDate1=Jan 01, 2000\n"
                            "Name2=Negative\nScore2=-99999\nDate2=Jan 02, 2000\n"
                            "Name3=Hex\nScore3=0x7FFFFFFF\nDate3=Jan 03, 2000\n"
                            "Name4=Digits\nScore4=" +
                            nines +
                            "\nDate4=Jan 04, 2000\n"
                            "Name5=Ann\nScore5=300\nDate5=Mar 07, 1996\n"
                            "Name6=Bob\nScore6=0x64\nDate6=Mar 08, 1996\n"
                            "Name7=Cid\nScore7=50\nDate7=Mar 09, 1996\n";
    StartFreshWindow(file, {"Zed"});
    const std::vector<Row> before = {
        {"Huge", "99999", "Jan 01, 2000"},
        {"Negative", "-99999", "Jan 02, 2000"},
        {"Hex", "0x7FFFFFFF", "Jan 03, 2000"},
        {"Digits", std::string(255, '9'), "Jan 04, 2000"},
        {"Ann", "300", "Mar 07, 1996"},
        {"Bob", "0x64", "Mar 08, 1996"},
        {"Cid", "50", "Mar 09, 1996"},
        EmptyRow,
        EmptyRow,
        EmptyRow,
    };
    EXPECT_EQ(ShownHighScores(), before);

    const std::string dayBefore = Today();
    ASSERT_NO_FATAL_FAILURE(PlayWholeGameAndStop());

    const std::vector<Row> after = {
        {"Zed", CardTotal, Today()},
        {"Huge", "0", "Jan 01, 2000"},
        {"Negative", "0", "Jan 02, 2000"},
        {"Hex", "0", "Jan 03, 2000"},
        {"Digits", "0", "Jan 04, 2000"},
        {"Ann", "300", "Mar 07, 1996"},
        {"Bob", "100", "Mar 08, 1996"},
        {"Cid", "50", "Mar 09, 1996"},
        EmptyRow,
        EmptyRow,
    };
    EXPECT_EQ(OnOneDay(StoredHighScores(), dayBefore), after);
    EXPECT_EQ(BoxTexts(), OnlyPlayAgain);
}

// Files as other programs write them: one that lower-cases the keys and puts
// blanks around "=", a Windows editor saving in its 8-bit code page with CRLF,
// and a person who left duplicates and typing errors.
TEST_F(BadInput, FilesWrittenByOtherProgramsKeepEveryRealRowInItsOrder) {
    struct Case {
        const char* what;
        QByteArray file;
        bool suggestions, keep, quickRoll;
        std::vector<Row> before;
        std::vector<Row> after;        // rows 1 to 10 after a game that Zed ends on 108
        std::vector<std::string> kept; // foreign lines that must still be there, in order
    };
    const Row zed{"Zed", CardTotal, Today()};
    const Case cases[] = {
        {"a general INI library",
         "[DEFAULT]\n"
         "note = edited\n"
         "\n"
         "[Options]\n"
         "suggestions = 1\n"
         "keepselected = 1\n"
         "quickroll = 1\n"
         "\n"
         "[Top10]\n"
         "name1 = Ann\n"
         "score1 = 300\n"
         "date1 = Mar 07, 1996\n"
         "name2 = Bob\n"
         "score2 = 120\n"
         "date2 = Mar 08, 1996\n"
         "name3 =  --- \n"
         "score3 = 0\n"
         "date3 =  --- \n"
         "\n",
         true,
         true,
         true,
         {{"Ann", "300", "Mar 07, 1996"},
          {"Bob", "120", "Mar 08, 1996"},
          {"---", "0", "---"},
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow},
         {{"Ann", "300", "Mar 07, 1996"},
          {"Bob", "120", "Mar 08, 1996"},
          zed,
          {"---", "0", "---"},
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow},
         {"[DEFAULT]", "note = edited", "", "[Options]", "", "[Top10]"}},
        {"a Windows editor in its own code page",
         "[Top10]\r\n"
         "Score1=300\r\n"
         "Name1 = J\xFCrgen  \r\n"
         "Date1=Mar 07, 1996\r\n"
         "; row 2 taken out\r\n"
         "Name3=\t\"Zo\xEB \"\r\n"
         "Score3=0x64\r\n"
         "Date3=Apr 01, 1997\r\n"
         "[Options]\r\n"
         "QuickRoll=1\r\n",
         false,
         false,
         true,
         {{"Jürgen", "300", "Mar 07, 1996"},
          EmptyRow,
          {"Zoë ", "0x64", "Apr 01, 1997"},
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow},
         {{"Jürgen", "300", "Mar 07, 1996"},
          zed,
          EmptyRow,
          {"Zoë ", "100", "Apr 01, 1997"},
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow},
         {"[Top10]", "; row 2 taken out", "[Options]", "QuickRoll=1"}},
        {"a person in a hurry",
         "[options]\n"
         "QUICKROLL=1\n"
         "[top10]\n"
         "NAME1=Ann\n"
         "SCORE1=300\n"
         "DATE1=Mar 07, 1996\n"
         "Score2: 250\n"
         "Name2=Bob\n"
         "Date2=Mar 08, 1996\n"
         "Score2=\n"
         "# Cid is next\n"
         "Name3=Cid\n"
         "Score3=90\n"
         "Date3=Mar 09, 1996\n"
         "Name3=Dee\n"
         "[Top10]\n"
         "Name1=Shadow\n"
         "Score1=999\n",
         false,
         false,
         true,
         {{"Ann", "300", "Mar 07, 1996"},
          {"Bob", "", "Mar 08, 1996"},
          {"Cid", "90", "Mar 09, 1996"},
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow},
         {{"Ann", "300", "Mar 07, 1996"},
          zed,
          {"Bob", "0", "Mar 08, 1996"},
          {"Cid", "90", "Mar 09, 1996"},
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow,
          EmptyRow},
         {"Score2: 250", "# Cid is next", "Name3=Dee", "[Top10]", "Name1=Shadow", "Score1=999"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFreshWindow(c.file, {"Zed"});
        EXPECT_EQ(Action("Scoringsuggestions1").isChecked(), c.suggestions);
        EXPECT_EQ(Action("KEEPselecteddice1").isChecked(), c.keep);
        EXPECT_EQ(Action("QuickRoll1").isChecked(), c.quickRoll);
        EXPECT_EQ(ShownHighScores(), c.before);

        const std::string dayBefore = Today();
        ASSERT_NO_FATAL_FAILURE(PlayWholeGameAndStop());

        EXPECT_EQ(BoxTexts(), OnlyPlayAgain);
        EXPECT_EQ(OnOneDay(StoredHighScores(), dayBefore), c.after);
        EXPECT_TRUE(InOrder(LinesOf(SettingsText()), c.kept)) << Settings();
    }
}

// Another copy of the game, or a person, changes the file while a game is on.
// The end of the game merges into the table as it is then.
TEST_F(BadInput, ATableChangedDuringTheGameIsMergedAsItIsAtTheEnd) {
    const QByteArray stored = "[Options]\nQuickRoll=1\n"
                              "[Top10]\nName1=Ann\nScore1=300\nDate1=Mar 07, 1996\n";
    struct Case {
        const char* what;
        QByteArray during; // empty: the file is deleted
        std::vector<Row> after;
    };
    const Row zed{"Zed", CardTotal, Today()};
    const auto rows = [](std::vector<Row> first) {
        first.resize(10, EmptyRow);
        return first;
    };
    const Case cases[] = {
        {"deleted", {}, rows({zed})},
        {"replaced by another game's table",
         "[Top10]\nName1=Cid\nScore1=500\nDate1=Apr 01, 1997\n"
         "Name2=Dee\nScore2=90\nDate2=Apr 02, 1997\n",
         rows({{"Cid", "500", "Apr 01, 1997"}, zed, {"Dee", "90", "Apr 02, 1997"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFreshWindow(stored, {"Zed"});
        const std::string dayBefore = Today();
        ASSERT_NO_FATAL_FAILURE(PlayWholeGame([&] {
            QFile::remove(SettingsPath());
            if (!c.during.isEmpty())
                WriteSettings(c.during);
            dialogs.Then(ClickOk);
            boxes.Answer(false); // play again
        }));
        EXPECT_EQ(BoxTexts(), OnlyPlayAgain);
        EXPECT_EQ(OnOneDay(StoredHighScores(), dayBefore), c.after);
    }
}

// Root writes through permission bits but not onto a full or a read-only
// filesystem: a small one of the test's own stands in for the disk.
TEST_F(BadInput, AFullOrReadOnlyDiskShowsTheErrorAndKeepsTheStoredTable) {
    std::string refusal;
    const std::unique_ptr<OwnFilesystem> disk =
        OwnFilesystem::Mount(configDir.path(), 64 * 1024, refusal);
    if (!disk)
        GTEST_SKIP() << "no filesystem of its own (" << refusal
                     << "); the storage tests cover a full device in the file's place";

    const QByteArray stored = "[Options]\nQuickRoll=1\n"
                              "[Top10]\n"
                              "Name1=Ann\nScore1=300\nDate1=Mar 07, 1996\n"
                              "Name2=Bob\nScore2=50\nDate2=Mar 08, 1996\n";
    const std::string refused = ("Unable to write to " + SettingsPath()).toStdString();
    struct Case {
        const char* what;
        std::function<bool()> refuse;
        std::function<bool()> recover;
    };
    const Case cases[] = {
        {"the disk full", [&] { return disk->FillUp(); },
         [&] {
             disk->MakeRoom();
             return true;
         }},
        {"the filesystem read-only", [&] { return disk->SetReadOnly(true); },
         [&] { return disk->SetReadOnly(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFreshWindow(stored, {"Zed"});
        ASSERT_TRUE(c.refuse());

        Trigger("ROLLselecteddice1");
        ASSERT_NO_FATAL_FAILURE(PlayWholeGame([this] { dialogs.Then(ClickOk); }));

        std::vector<std::string> texts;
        for (const ScriptedMessageBoxes::Shown& box : boxes.shown) {
            EXPECT_TRUE(box.kind == Kind::Error) << box.text.toStdString();
            texts.push_back(box.text.toStdString());
        }
        EXPECT_EQ(texts, (std::vector<std::string>{refused, refused}));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Settings(), stored.toStdString());

        // With the disk writable again, the next write keeps the stored table.
        ASSERT_TRUE(c.recover());
        boxes.Clear();
        Trigger("KEEPselecteddice1");
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(Settings(), "[Options]\nQuickRoll=1\nKeepSelected=1\n" +
                                  stored.mid(stored.indexOf("[Top10]")).toStdString());
    }
}

} // namespace

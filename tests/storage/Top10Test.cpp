/*
 * Checks the high-score dialog against a real settings file in a temporary folder, from the stored
 * text to what the labels show, what the Clear button does and what a screen reader is told. Each
 * test writes the file first, then builds the dialog on a SettingsFile for the same path and reads
 * the widgets back by object name. Message boxes are scripted, so an answer has to be queued
 * before the click that asks for it.
 */
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "storage/SettingsFile.h"
#include "storage/Top10.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/StoredSettings.h"

using namespace fivaro;
using fivaro::testing::ScriptedMessageBoxes;
using fivaro::testing::StoredOption;

namespace {

// All three fields are text, the score too, so a stored value that is no decimal number can be
// compared exactly as shown.
struct RowTexts {
    QString name, score, date;
    friend bool operator==(const RowTexts&, const RowTexts&) = default;
};

const RowTexts EmptyRow{" --- ", "0", " --- "};

// Two rows of a table someone has edited by hand; rows 3 to 10 are missing.
const QByteArray StoredFile = "[Options]\n"
                              "QuickRoll=1\n"
                              "[Top10]\n"
                              "Name1=<b>Tom & Jerry</b>\n"
                              "Score1=0x1F\n"
                              "Date1=Mar 07, 1996\n"
                              "Name2=Ann\n"
                              "Score2=abc\n"
                              "Date2=yesterday\n";

const std::vector<RowTexts> EmptyRows(10, EmptyRow);

// Index 0 is rank 1. The scores "0x1F" and "abc" are expected unchanged: the dialog neither
// converts them nor replaces them with 0.
std::vector<RowTexts> StoredRows() {
    std::vector<RowTexts> rows = EmptyRows;
    rows[0] = {"<b>Tom & Jerry</b>", "0x1F", "Mar 07, 1996"};
    rows[1] = {"Ann", "abc", "yesterday"};
    return rows;
}

const QString ClearQuestion = "Are you sure you want to delete all previous high scores?";

class Top10Test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString Path() const { return dir.filePath("FV.INI"); }

    void WriteFile(const QByteArray& text) {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A file that cannot be opened gives the same empty result as an empty file.
    QByteArray FileText() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Returns a reference, so a missing label is reported by an exception, which fails the running
    // test instead of dereferencing null.
    static QLabel& Label(const TfrmTop10& dialog, const QString& name) {
        auto* label = dialog.findChild<QLabel*>(name);
        if (!label)
            throw std::runtime_error("no label " + name.toStdString());
        return *label;
    }

    // What the ten rows show, and that every cell shows its text as plain text.
    static std::vector<RowTexts> Shown(const TfrmTop10& dialog) {
        std::vector<RowTexts> rows;
        for (int row = 1; row <= 10; ++row) {
            QLabel& name = Label(dialog, QString("Player%1").arg(row));
            QLabel& score = Label(dialog, QString("Score%1").arg(row));
            QLabel& date = Label(dialog, QString("Date%1").arg(row));
            // QLabel::text() returns the source string even when the label renders it as rich
            // text. Comparing texts alone would therefore pass for "<b>Tom & Jerry</b>" drawn in
            // bold; the format has to be checked too.
            for (QLabel* cell : {&name, &score, &date})
                EXPECT_EQ(cell->textFormat(), Qt::PlainText) << cell->objectName().toStdString();
            rows.push_back({name.text(), score.text(), date.text()});
        }
        return rows;
    }

    QTemporaryDir dir;
    ScriptedMessageBoxes boxes;
};

} // namespace

TEST_F(Top10Test, ShowsEveryRowAsTheFileHoldsIt) {
    struct Case {
        const char* what;
        QByteArray file;
        std::vector<RowTexts> rows;
    };
    const Case cases[] = {
        {"no settings file", {}, EmptyRows},
        {"a hand-edited table", StoredFile, StoredRows()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case without a file relies on running first, while the folder is still fresh, since
        // the cases share one path.
        if (!c.file.isEmpty())
            WriteFile(c.file);
        SettingsFile settings(Path());
        TfrmTop10 dialog(settings, boxes, nullptr);
        EXPECT_EQ(Shown(dialog), c.rows);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(Top10Test, ClearHighScoresAsksFirstAndEmptiesTheOpenTable) {
    struct Case {
        const char* what;
        bool yes;
        bool refuseWrite;
        std::vector<RowTexts> rowsAfter;
    };
    const Case cases[] = {
        {"answered Yes", true, false, EmptyRows},
        {"answered No", false, false, StoredRows()},
        {"answered Yes, but the file cannot be written", true, true, StoredRows()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, because a confirmed clear changes the file.
        WriteFile(StoredFile);
        SettingsFile settings(Path());
        TfrmTop10 dialog(settings, boxes, nullptr);
        dialog.show();
        // The swap comes after the dialog is built, so the stored rows are already on display and
        // must still be there once the erase is refused.
        if (c.refuseWrite) {
            // A folder where the file was refuses the write, also for root.
            ASSERT_TRUE(QFile::remove(Path()));
            ASSERT_TRUE(QDir().mkpath(Path()));
        }
        // The boxes belong to the fixture and outlive a round; without this, the texts compared
        // below would include those of earlier cases.
        boxes.Clear();
        boxes.Answer(c.yes);

        QTest::mouseClick(dialog.findChild<QPushButton*>("ClearBtn"), Qt::LeftButton);

        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Shown(dialog), c.rowsAfter);
        QStringList expectedBoxes{ClearQuestion};
        if (c.refuseWrite)
            expectedBoxes << "Unable to write to " + settings.Path();
        EXPECT_EQ(boxes.Texts(), expectedBoxes);
        ASSERT_EQ(boxes.shown.front().kind, ScriptedMessageBoxes::Kind::Confirm);

        if (c.refuseWrite) {
            EXPECT_EQ(boxes.shown.back().kind, ScriptedMessageBoxes::Kind::Error);
            // The path must be free again before a later case could write a file there.
            ASSERT_TRUE(QDir(Path()).removeRecursively());
        } else if (c.yes) {
            // Only the score section goes; the option stored beside it must survive the erase.
            EXPECT_FALSE(FileText().contains("[Top10]"));
            EXPECT_FALSE(FileText().contains("Name1"));
            EXPECT_EQ(StoredOption(settings, "QuickRoll"), 1);
        } else {
            EXPECT_EQ(FileText(), StoredFile);
        }
    }
}

TEST_F(Top10Test, EveryRowIsReachedFromTheKeyboardAndReadWithRankNameScoreAndDate) {
    WriteFile(StoredFile);
    SettingsFile settings(Path());
    TfrmTop10 dialog(settings, boxes, nullptr);
    dialog.show();
    dialog.activateWindow();
    // Activation and focus arrive as events; until they are handled, no widget of the dialog need
    // have the focus.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), dialog.findChild<QPushButton*>("OkBtn"));

    struct Step {
        Qt::Key key;
        const char* heard;
    };
    // The steps build on each other: Tab leaves the OK button for rank 1, Down twice reaches rank
    // 3, Up returns to rank 2. Rank 3 is missing from the file and is read as "empty", not as its
    // placeholder dashes and 0.
    const Step steps[] = {
        {Qt::Key_Tab, "Rank 1: <b>Tom & Jerry</b>, score 0x1F, Mar 07, 1996"},
        {Qt::Key_Down, "Rank 2: Ann, score abc, yesterday"},
        {Qt::Key_Down, "Rank 3: empty"},
        {Qt::Key_Up, "Rank 2: Ann, score abc, yesterday"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.heard);
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(focused);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->role(), QAccessible::ListItem);
        EXPECT_EQ(row->text(QAccessible::Name).toStdString(), step.heard);
    }
}

// The rows are read as list items; a screen reader that came upon their cells
// as well would read them as loose text of the dialog as it opens, a date
// first of all.
TEST_F(Top10Test, TheCellsAreReadWithTheirRowsAlone) {
    WriteFile(StoredFile);
    SettingsFile settings(Path());
    TfrmTop10 dialog(settings, boxes, nullptr);
    // Widgets of a dialog that is not shown report themselves invisible, which would leave the
    // list below empty whatever the cells do.
    dialog.show();
    QStringList loose;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!QAccessible::queryAccessibleInterface(label)->state().invisible)
            loose << label->text();
    }
    // The title and the column headings stay readable; none of the thirty cells may appear among
    // them.
    EXPECT_EQ(loose, (QStringList{"Fivaro Hall Of Fame", "Player", "Score", "Date"}));
}

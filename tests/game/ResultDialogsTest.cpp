/*
 * Builds the winner and tie dialogs with chosen names and scores, then reads back their labels,
 * sizes, position and result. Widgets are looked up by object name, so renaming one in a dialog
 * breaks these tests. One helper compares the exact look of short texts, another measures whether
 * a text that had to be broken or cut still fits its label. The tie dialog is built in two ways:
 * from a finished string, and from a vector of names, where the tests also expect the full joined
 * names as the accessible name.
 */
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>

#include "base/Look.h"
#include "game/Tie.h"
#include "game/Winner.h"

using namespace fivaro;

namespace {

// What one label should look like; the name is the object name it is found by, and the font size
// is in pixels, not points.
struct LabelLook {
    const char* name;
    QString text;
    int pixels;
    bool italic;
    QColor color;
};

void ExpectLabels(const QDialog& dialog, const std::vector<LabelLook>& looks) {
    for (const LabelLook& look : looks) {
        SCOPED_TRACE(look.name);
        const auto* label = dialog.findChild<QLabel*>(look.name);
        // A missing label ends this helper only: the looks after it go unchecked, while the
        // calling test carries on.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), look.text);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->font().pixelSize(), look.pixels);
        EXPECT_EQ(label->font().italic(), look.italic);
        EXPECT_FALSE(label->font().bold());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), look.color);
        EXPECT_EQ(label->minimumSize(), label->maximumSize());
        EXPECT_EQ(label->width(), 250);
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
        // One pixel of play is for rounding: in the tie dialog 335 - 250 leaves 85 pixels, which
        // cannot be shared evenly between the two sides.
        EXPECT_NEAR(label->geometry().center().x(), dialog.rect().center().x(), 1);
    }
}

// Every line the label was given fits its width, and all of them its height.
void ExpectFitsItsBox(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    for (const QString& line : label.text().split('\n'))
        EXPECT_LE(metrics.horizontalAdvance(line), label.width()) << line.toStdString();
    EXPECT_LE(label.heightForWidth(label.width()), label.height());
}

using DialogFactory = std::function<std::unique_ptr<QDialog>(QWidget*)>;

// Factories rather than finished dialogs, because widgets cannot be made before the application
// object exists and the parent is known only inside the test.
const std::pair<const char*, DialogFactory> BothDialogs[] = {
    {"winner", [](QWidget* parent) { return std::make_unique<TfrmWinner>("Bob", 120, parent); }},
    {"tie", [](QWidget* parent) { return std::make_unique<TfrmTie>("Ann and Cid", 200, parent); }},
};

} // namespace

TEST(TfrmWinner, NamesTheWinnerAndTheScore) {
    TfrmWinner dialog("Bob", 120, nullptr);
    EXPECT_EQ(dialog.objectName(), "frmWinner");
    EXPECT_EQ(dialog.size(), QSize(262, 160));
    // Equal limits mean that the window cannot be resized, unlike the tie dialog, whose maximum
    // width is tested to lie above its starting width.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    ExpectLabels(dialog, {
                             {"lblWeHaveAWinner", "We have a winner!", 24, true, look::clBlack},
                             {"lblWinner", "Bob", 29, false, look::clRed},
                             {"lblHadAScoreOf", "had a score of", 16, true, look::clBlack},
                             {"lblScore", "120!", 29, false, look::clRed},
                         });
}

TEST(TfrmTie, NamesTheTiedPlayersAndTheirScore) {
    TfrmTie dialog("Ann, Bob and Cid", -3, nullptr);
    EXPECT_EQ(dialog.objectName(), "frmTie");
    EXPECT_EQ(dialog.size(), QSize(335, 239));
    EXPECT_GT(dialog.maximumWidth(), 335);
    EXPECT_EQ(dialog.findChild<QLabel*>("lblWinner")->height(), 83);
    ExpectLabels(dialog, {
                             {"Label1", "We have a tie!", 24, true, look::clBlack},
                             {"lblWinner", "Ann, Bob and Cid", 19, false, look::clRed},
                             {"Label2", "each had a score of", 16, true, look::clBlack},
                             {"lblScore", "-3!", 29, false, look::clRed},
                         });
}

TEST(TfrmTie, KeepsItsLabelsCentredWhenWidened) {
    TfrmTie dialog("Ann and Cid", 200, nullptr);
    dialog.show();
    dialog.resize(600, 400);
    // Lays the widgets out at once instead of waiting for the event loop. A label 250 wide then
    // starts at (600 - 250) / 2 = 175, and its centre lies within a pixel of 300.
    dialog.layout()->activate();
    for (const char* name : {"Label1", "lblWinner", "Label2", "lblScore", "BitBtn1"}) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(dialog.findChild<QWidget*>(name)->geometry().center().x(), 300, 1);
    }
}

TEST(ResultDialogs, ShowPlayerNamesLiterally) {
    const QString name = "<b>Bob</b> & &Co";
    TfrmWinner winner(name, 1, nullptr);
    TfrmTie tie(name + " and Ann", 1, nullptr);
    // The text comes back as it was set, so equality shows that the dialogs neither escape nor
    // strip the name. That tags are not rendered rests on the plain text format checked in
    // ExpectLabels.
    EXPECT_EQ(winner.findChild<QLabel*>("lblWinner")->text(), name);
    EXPECT_EQ(tie.findChild<QLabel*>("lblWinner")->text(), name + " and Ann");
}

TEST(ResultDialogs, AreCentredOnTheScreenAndClosedByOk) {
    QWidget parent;
    // Small and in the corner, so that a dialog centred on its parent would land near (50, 50),
    // far from the centre of the screen.
    parent.setGeometry(0, 0, 100, 100);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (const auto& [what, make] : BothDialogs) {
        SCOPED_TRACE(what);
        // Owned by the loop body, so the dialog is deleted and leaves its parent's list of
        // children before the parent itself is destroyed.
        const std::unique_ptr<QDialog> dialog = make(&parent);
        dialog->show();
        EXPECT_EQ(dialog->windowTitle(), "Game Over");
        // Within the width of a window frame, which does not exist before the first show.
        EXPECT_NEAR(dialog->geometry().center().x(), screenCentre.x(), 3);
        EXPECT_NEAR(dialog->geometry().center().y(), screenCentre.y(), 3);

        auto* ok = dialog->findChild<QPushButton*>("BitBtn1");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_FALSE(ok->icon().isNull());
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST(TfrmWinner, EndsANameTooWideForTheLabelInAnEllipsis) {
    const QString name = QString("Maximilian").repeated(26).left(255);
    TfrmWinner dialog(name, 300, nullptr);
    const auto* label = dialog.findChild<QLabel*>("lblWinner");
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    // Without the ellipsis, what remains must be an unbroken start of the name: nothing dropped
    // from the middle or added.
    EXPECT_TRUE(name.startsWith(label->text().chopped(1)));
    ExpectFitsItsBox(*label);
}

TEST(TfrmTie, FitsLongNamesIntoItsBox) {
    const QString longName = QString("Bartholomew").repeated(24).left(255);
    QStringList eightLong;
    // Swaps the first letter for A to H, giving eight different names that are still 255
    // characters long.
    for (char c = 'A'; c <= 'H'; ++c)
        eightLong << QString(c) + longName.mid(1);
    struct Case {
        const char* what;
        QString names;
        bool asGiven; // short enough for the label's own word wrap
        bool elided;  // more than the box can hold
    };
    const Case cases[] = {
        {"one line", "Ann and Cid", true, false},
        {"wrapped between words", "Alexander, Bartholomew, Christopher and Dominique", true, false},
        {"a word wider than the box", QString("W").repeated(30) + " and Bob", false, false},
        {"eight names of 255 characters",
         eightLong.mid(0, 7).join(", ") + " and " + eightLong.last(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmTie dialog(c.names, 150, nullptr);
        dialog.show();
        const auto* label = dialog.findChild<QLabel*>("lblWinner");
        EXPECT_EQ(label->height(), 83);
        EXPECT_TRUE(label->wordWrap());
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
        EXPECT_EQ(label->text() == c.names, c.asGiven);
        EXPECT_EQ(label->text().endsWith(QChar(0x2026)), c.elided);
        if (!c.asGiven)
            ExpectFitsItsBox(*label);
        // Only the thirty W's get here: too wide for one line, yet small enough to show whole.
        // Breaks may be added inside the word or replace a blank, so both are removed before the
        // letters are compared.
        if (!c.asGiven && !c.elided) {
            QString shown = label->text();
            EXPECT_EQ(shown.remove('\n').remove(' '), QString(c.names).remove(' '));
        }
    }
}

// A long right-to-left name, isolated as the game sets names into text, is
// cut the same way in both dialogs: its first letters kept, an ellipsis on
// the last line.
TEST(ResultDialogs, CutALongRightToLeftNameAlikeKeepingItsFirstLetters) {
    const QString name = QString::fromUtf8("عبد الرحمن").repeated(20);
    const QString isolated = QString("\u2068%1\u2069").arg(name);
    TfrmWinner winner(isolated, 300, nullptr);
    TfrmTie tie(isolated + " and " + isolated, 300, nullptr);
    for (const QDialog* dialog : {static_cast<QDialog*>(&winner), static_cast<QDialog*>(&tie)}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        const QLabel* label = dialog->findChild<QLabel*>("lblWinner");
        const QString shown = label->text();
        // A string holds its letters in reading order, so the first letters of a right-to-left
        // name stand at its start, although they are drawn at the right.
        EXPECT_TRUE(shown.startsWith(QString("\u2068") + name.left(3))) << shown.toStdString();
        // Looks for the ellipsis anywhere in the last line, since a closing isolate may follow it.
        EXPECT_TRUE(shown.split('\n').last().contains(QChar(0x2026))) << shown.toStdString();
        ExpectFitsItsBox(*label);
    }
}

// However many long names tie, each keeps its first letters in the box, cut
// inside with an ellipsis; a screen reader still hears every name whole.
TEST(TfrmTie, EveryTiedPlayerKeepsTheStartOfTheName) {
    const std::vector<std::string> names{
        "Friederike Wilhelmine von Hohenzollern-Sigmaringen-Brandenburg",
        "\u2068عبد الرحمن بن عبد العزيز آل سعود بن فيصل\u2069",
        "Bartholomäus Müller-Lüdenscheidt von und zu Oberammergau",
        "Maximiliana Theodora Konstantinopolous-Papadopoulou"};
    for (std::size_t count : {2u, 4u}) {
        SCOPED_TRACE(count);
        const std::vector<std::string> tied(names.begin(),
                                            names.begin() + static_cast<std::ptrdiff_t>(count));
        TfrmTie dialog(tied, 300, nullptr);
        const QLabel* label = dialog.findChild<QLabel*>("lblWinner");
        const QString shown = label->text();
        // For the isolated Arabic name the four characters are the opening isolate and three
        // letters.
        for (const std::string& name : tied)
            EXPECT_TRUE(shown.contains(QString::fromStdString(name).left(4)))
                << name << " in " << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
        EXPECT_EQ(label->accessibleName(), TfrmTie::JoinNames(tied));
    }
}

// Long names that do not fit on a line together go one to a line, each cut
// with an ellipsis and kept with the words that join it to the others, so that
// right-to-left names and the words between them read in order: the box reads
// left to right, "and" at the start of the last line.
TEST(TfrmTie, PutsLongNamesOneToALineInReadingOrder) {
    const auto isolated = [](const char* name) {
        return QString("\u2068%1\u2069").arg(QString::fromUtf8(name));
    };
    const QString arabic = isolated("عبد الرحمن بن عبد العزيز آل سعود بن فيصل");
    const QString hebrew = isolated("שמואל בן אברהם הכהן מירושלים עיר הקודש והגליל");
    const QString german = "Friederike Wilhelmine von Hohenzollern-Sigmaringen";
    struct Case {
        const char* what;
        QStringList names;
        QStringList lineStarts;
        QStringList lineEnds;
    };
    // Starts and ends are listed line by line. In the second case the comma follows the closing
    // isolate, so it belongs to the left-to-right text around the name; the German name has no
    // isolate and ends in the bare ellipsis, with no comma before "and".
    const Case cases[] = {
        {"two right-to-left names",
         {arabic, hebrew},
         {arabic.left(4), "and " + hebrew.left(4)},
         {"\u2069", "\u2069"}},
        {"three names in both directions",
         {arabic, german, hebrew},
         {arabic.left(4), german.left(4), "and " + hebrew.left(4)},
         {"\u2069,", "\u2026", "\u2069"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> names;
        for (const QString& name : c.names)
            names.push_back(name.toStdString());
        TfrmTie dialog(names, 300, nullptr);
        const QLabel* label = dialog.findChild<QLabel*>("lblWinner");
        const QString shown = label->text();
        const QStringList lines = shown.split('\n');
        // Stops the test on a wrong number of lines, as the loop below would otherwise read past
        // the expected starts and ends.
        ASSERT_EQ(lines.size(), c.names.size()) << shown.toStdString();
        for (qsizetype line = 0; line < lines.size(); ++line) {
            SCOPED_TRACE(line);
            EXPECT_TRUE(lines[line].startsWith(c.lineStarts[line])) << lines[line].toStdString();
            EXPECT_TRUE(lines[line].endsWith(c.lineEnds[line])) << lines[line].toStdString();
            EXPECT_TRUE(lines[line].contains(QChar(0x2026))) << lines[line].toStdString();
        }
        // The direction of a text is set by its first strong letter outside an isolate: here the
        // "a" of "and", or the "F" of the German name. Without the isolates the Arabic name would
        // turn the whole box around.
        EXPECT_FALSE(shown.isRightToLeft());
        ExpectFitsItsBox(*label);
        EXPECT_EQ(label->accessibleName(), TfrmTie::JoinNames(names));
    }
}

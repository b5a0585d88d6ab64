/*
 * Builds the About box without a parent or main window and checks it by looking up its child
 * widgets by object name. The first test compares the layout, fonts and texts with fixed values,
 * the second closes the box with its button, and the third reads it through Qt's accessibility
 * interface. Each test makes its own box, so they can run in any order.
 */
#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/About.h"
#include "base/Look.h"

using namespace fivaro;

TEST(TfrmAbout, ShowsTheTitleAndVersionOnItsPanels) {
    TfrmAbout about(nullptr);
    EXPECT_EQ(about.windowTitle(), "About Fivaro...");
    EXPECT_EQ(about.pos(), QPoint(136, 63));
    EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(about.font(), look::SystemFont());

    const auto* panel1 = about.findChild<QFrame*>("Panel1");
    const auto* panel2 = about.findChild<QFrame*>("Panel2");
    ASSERT_NE(panel1, nullptr);
    ASSERT_NE(panel2, nullptr);
    EXPECT_EQ(panel1->geometry(), about.rect());
    EXPECT_EQ(panel2->geometry(), QRect(18, 21, 269, 63));
    // QRect::right() is left + width - 1, here 18 + 269 - 1 = 286, so the box must be at least 286
    // pixels wide for the panel to fit.
    EXPECT_LE(panel2->geometry().right(), about.width());

    const auto* title = panel2->findChild<QLabel*>("Label1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Triple Fivaro!");
    // The title fills the whole inside of the panel, so the version label further down lies on top
    // of it rather than beside it.
    EXPECT_EQ(title->geometry(), panel2->contentsRect());
    EXPECT_TRUE(title->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(title->font().pixelSize(), 40);
    EXPECT_TRUE(title->font().bold());
    EXPECT_TRUE(title->font().italic());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), look::clNavy);
    // The text is measured in the label's own font, so a wider substitute font fails here instead
    // of cutting the title off.
    EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->width());

    const auto* version = panel2->findChild<QLabel*>("Label2");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "Version 2.1");
    EXPECT_EQ(version->pos(), QPoint(180, 43));
    EXPECT_EQ(version->font(), look::SystemFont());
    EXPECT_TRUE(panel2->contentsRect().contains(version->geometry()));
    // Qt paints sibling widgets in the order of children(), so the version must come after the
    // title or the title would cover it.
    EXPECT_GT(panel2->children().indexOf(version), panel2->children().indexOf(title));
    EXPECT_GE(version->width(), QFontMetrics(version->font()).horizontalAdvance(version->text()));
}

TEST(TfrmAbout, OkClosesTheBox) {
    TfrmAbout about(nullptr);
    about.show();
    auto* ok = about.findChild<QPushButton*>("BitBtn1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(10, 219, 107, 26));
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_FALSE(ok->icon().isNull());
    EXPECT_LE(ok->geometry().bottom(), about.height());
    QTest::mouseClick(ok, Qt::LeftButton);
    // A dialog's result starts as Rejected, so Accepted can only come from the click.
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

// A screen reader reads the box as it opens, with its description, and then
// the focused button: the title and the version are told with the box alone.
TEST(TfrmAbout, TellsTheVersionOnce) {
    TfrmAbout about(nullptr);
    const auto description = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)
            ->text(QAccessible::Description)
            .toStdString();
    };
    EXPECT_EQ(description(&about), "Triple Fivaro! Version 2.1");
    auto* ok = about.findChild<QPushButton*>("BitBtn1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(description(ok), "");
}

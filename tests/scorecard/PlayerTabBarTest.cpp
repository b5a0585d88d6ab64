#include <QFontMetrics>

#include <gtest/gtest.h>

#include "base/FittedCaption.h"
#include "base/Look.h"
#include "scorecard/PlayerTabBar.h"

using namespace fivaro;

namespace {

const QStringList EightNames{"Alexandra",  "Bartholomew", "Christopher", "Dominique",
                             "Evangeline", "Friederike",  "Guinevere",   "Hieronymus"};

// The strip as it stands below the card, eight players with their totals.
class EightPlayers : public ::testing::Test {
protected:
    void SetUp() override {
        bar.resize(610, 19);
        for (const QString& name : EightNames)
            bar.addTab(QString("%1 (%2)").arg(name).arg(1000 + bar.count() * 111));
        bar.show();
    }

    // The width inside the tab's margins, which are at least a pixel each side.
    int TextRoom(int index) const { return bar.tabRect(index).width() - 4; }

    PlayerTabBar bar{nullptr};
};

} // namespace

TEST_F(EightPlayers, EveryTabShowsTheWholeTotalAndShortensOnlyTheName) {
    for (int index : {0, 3, 7}) {
        SCOPED_TRACE(index);
        bar.setCurrentIndex(index); // the selected tab is drawn in bold
        for (int tab = 0; tab < bar.count(); ++tab) {
            SCOPED_TRACE(EightNames[tab].toStdString());
            const QString total = QString(" (%1)").arg(1000 + tab * 111);
            const QString drawn = bar.DrawnText(tab);
            EXPECT_TRUE(drawn.endsWith(total)) << drawn.toStdString();
            EXPECT_TRUE(EightNames[tab].startsWith(drawn.left(1)));
            QFont font = bar.font();
            font.setBold(tab == index);
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(drawn), TextRoom(tab));
            EXPECT_EQ(bar.tabText(tab), EightNames[tab] + total) << "the caption stays whole";
        }
    }
}

// One name of 40 letters among seven others: every tab gets its share of the
// strip before any is cut, so that every name keeps its first letters, before
// the first turn (bare names) and after it, beside a total of four digits.
TEST_F(EightPlayers, AVeryLongNameTakesNoMoreThanItsShare) {
    const QString longName = "Maximiliana Theodora Konstantinopolitana";
    const struct {
        QString total;
        int lettersKept;
    } cases[] = {{"", 5}, {" (1111)", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total.toStdString());
        for (int tab = 0; tab < bar.count(); ++tab)
            bar.setTabText(tab, (tab == 1 ? longName : EightNames[tab]) + c.total);
        const int longWidth = bar.tabRect(1).width();
        for (int tab = 0; tab < bar.count(); ++tab) {
            SCOPED_TRACE(tab);
            const QString name = tab == 1 ? longName : EightNames[tab];
            const QString drawn = bar.DrawnText(tab);
            EXPECT_TRUE(drawn.startsWith(name.left(c.lettersKept))) << drawn.toStdString();
            // A cut caption has as much room as the long one, give or take
            // the pixel left over from sharing.
            if (drawn != bar.tabText(tab)) {
                EXPECT_GE(bar.tabRect(tab).width(), longWidth - 1);
            }
        }
        EXPECT_LE(bar.tabRect(bar.count() - 1).right(), bar.width() - 1);
    }
}

TEST_F(EightPlayers, ACaptionThatFitsIsDrawnAsItIs) {
    while (bar.count() > 2)
        bar.removeTab(bar.count() - 1);
    EXPECT_EQ(bar.DrawnText(0), "Alexandra (1000)");
    bar.setTabText(1, "Ann && Bob");
    EXPECT_EQ(bar.DrawnText(1), "Ann & Bob");
}

// Right-to-left names come wrapped in directional isolates; on a crowded strip
// each tab still shows a letter of its name, not an ellipsis alone.
TEST(PlayerTabBar, EightRightToLeftNamesEachKeepTheirFirstLetters) {
    PlayerTabBar bar(nullptr);
    bar.resize(610, 19);
    const QString name = QString::fromUtf8("عبد الرحمن بن عبد العزيز آل سعود");
    for (int tab = 0; tab < 8; ++tab)
        bar.addTab(QString("\u2068%1\u2069 (%2)").arg(name).arg(20 + tab));
    bar.show();
    for (int tab = 0; tab < bar.count(); ++tab) {
        SCOPED_TRACE(tab);
        const QString drawn = bar.DrawnText(tab);
        EXPECT_TRUE(drawn.startsWith(QString("\u2068") + name.front())) << drawn.toStdString();
        EXPECT_TRUE(drawn.contains(QString("\u2026\u2069 (%1)").arg(20 + tab)))
            << drawn.toStdString();
    }
}

// However narrow the room, a caption keeps the first letter of the name in
// either direction, an ellipsis where it is cut and the whole total.
TEST(FittedCaption, KeepsTheFirstLetterAndTheWholeTotalAtAnyWidth) {
    const QFontMetrics metrics(look::MsSansSerif(11));
    const QString captions[] = {
        "Friederike Wilhelmine von Hohenzollern (12)",
        QString::fromUtf8("\u2068عبد الرحمن بن عبد العزيز آل سعود\u2069 (0)"),
        QString::fromUtf8("\u2068שמואל בן אברהם הכהן\u2069"),
    };
    for (const QString& caption : captions) {
        const QString bare = QString(caption).remove(QChar(0x2068)).remove(QChar(0x2069));
        const QChar first = bare.front();
        const QString total = caption.endsWith(')') ? caption.mid(caption.lastIndexOf(" (")) : "";
        for (int width = 0; width <= metrics.horizontalAdvance(caption); width += 5) {
            SCOPED_TRACE(caption.toStdString() + " in " + std::to_string(width));
            const QString fitted = FittedCaption(caption, metrics, width);
            EXPECT_TRUE(fitted.contains(first)) << fitted.toStdString();
            EXPECT_TRUE(fitted.endsWith(total)) << fitted.toStdString();
            EXPECT_TRUE(fitted == caption || fitted.contains(QChar(0x2026)))
                << fitted.toStdString();
        }
    }
}

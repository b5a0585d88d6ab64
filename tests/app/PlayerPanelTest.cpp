#include <algorithm>

#include "base/FittedCaption.h"
#include "tests/support/MainWindowFixture.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

class PlayerPanel : public MainWindowTest {
protected:
    const PlainTextLabel& Panel(const char* name) const { return Find<PlainTextLabel>(name); }
};

// Whose turn it is and who comes next stay readable with names of any length
// and direction: the name cut inside with an ellipsis, the total whole, and
// an italic that has no Arabic giving way to a face that has.
TEST_F(PlayerPanel, LongAndRightToLeftNamesKeepTheirStartAndTheWholeTotal) {
    const QString longName = "Friederike Wilhelmine von Hohenzollern-Sigmaringen";
    const QString arabic = QString::fromUtf8("عبد الرحمن بن عبد العزيز آل سعود");
    StartGameWith({longName, arabic});
    // The right-to-left name, with no total yet, is painted centred in its
    // label as a left-to-right one is, not off its left edge.
    const QImage painted = Find<PlainTextLabel>("txtNextUp").grab().toImage();
    int left = painted.width(), right = -1;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (qGray(painted.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "no letter painted";
    EXPECT_NEAR(left, painted.width() - 1 - right, 3);
    PlayTurn("Chance1", {6, 6, 6, 5, 5});
    PlayTurn("Chance1", {6, 6, 6, 5, 5});
    struct Case {
        const char* label;
        QString nameStart;
    };
    const Case cases[] = {{"txtCurrentPlayer", longName.left(3)},
                          {"txtNextUp", QString("\u2068") + arabic.left(1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const PlainTextLabel& label = Panel(c.label);
        const QString shown = label.ShownText();
        EXPECT_TRUE(shown.startsWith(c.nameStart)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(" (28)")) << shown.toStdString();
        EXPECT_LE(QFontMetrics(FontShowing(label.font(), label.text())).horizontalAdvance(shown),
                  label.contentsRect().width() + 1);
    }
    EXPECT_FALSE(FontShowing(Panel("txtNextUp").font(), LabelText("txtNextUp")).italic());
    // The label's own text, which a screen reader reads, stays whole.
    EXPECT_EQ(LabelText("txtCurrentPlayer"), longName + " (28)");
}

} // namespace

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

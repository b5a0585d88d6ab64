#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include "base/Labels.h"
#include "base/Look.h"

using namespace fivaro;

namespace {

// The lowest row of dark ink in the label's columns from `left` to `right`.
int InkBottom(QWidget& label, int left, int right) {
    const QImage painted = label.grab().toImage();
    int bottom = -1;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = left; x < right; ++x)
            if (qGray(painted.pixel(x, y)) < 128)
                bottom = y;
    return bottom;
}

} // namespace

// A letter the label's font lacks comes from a fallback font, whose ascent may
// be much taller (here DejaVu Sans's, for Arabic, over Liberation Mono's; a
// desktop's CJK faces over Arial's). The line keeps the baseline of the
// label's own font, so that its letters do not drop off the label's foot.
TEST(PlainTextLabel, KeepsItsFontsBaselineWhereAFallbackFontSuppliesALetter) {
    const QFont font = look::Font({"Liberation Mono"}, 40);
    const int letterWidth = QFontMetrics(font).horizontalAdvance('H');
    QWidget window;
    const QRect box(0, 0, 200, QFontMetrics(font).height());
    auto* latin = PlacedLabel(&window, "latin", box, font, "H", Qt::AlignLeft);
    auto* mixed = PlacedLabel(&window, "mixed", box, font, QString::fromUtf8("Hب"), Qt::AlignLeft);
    const int baseline = InkBottom(*latin, 0, letterWidth);
    ASSERT_GE(baseline, 0) << "no letter painted";
    EXPECT_EQ(InkBottom(*mixed, 0, letterWidth), baseline);
}

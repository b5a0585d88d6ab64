/*
 * Tests the die widget from outside: through its properties, through mouse and key events sent by
 * Qt, and by drawing it into an image and sampling pixels. Render makes the image, and At reads it
 * in logical coordinates, so the named points and PipSpot hold at single and double scale alike.
 * The tests that draw the die show it first and then change its properties. Each test, and each
 * case within a table of cases, builds its own die, so no colour or value carries over.
 */
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>

#include "dice/Mhdc200.h"

using namespace fivaro;

namespace {

const QColor White{255, 255, 255};
const QColor Teal{0, 128, 128};
const QColor Silver{192, 192, 192};
const QColor Green{0, 128, 0};
const QColor Marker{200, 0, 200};

// The image has Side * ratio pixels each way, but its device pixel ratio keeps the logical size at
// Side. With ratio 2 the die still draws in 64 x 64 units, onto 128 x 128 pixels.
QImage Render(TMhDice& die, int ratio = 1) {
    QImage image(TMhDice::Side * ratio, TMhDice::Side * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised memory, so without this fill a pixel the die leaves
    // unpainted would have an arbitrary colour.
    image.fill(Qt::transparent);
    die.render(&image);
    return image;
}

// The colour at a point given in the die's logical pixels.
QColor At(const QImage& image, QPointF logical) {
    // Scaling and truncating picks the top left device pixel of the logical one: (32, 9) is read
    // at (32, 9) for ratio 1 and at (64, 18) for ratio 2.
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(
        QPoint(static_cast<int>(logical.x() * ratio), static_cast<int>(logical.y() * ratio)));
}

bool IsDark(const QColor& color) {
    // The limit separates black pips from every default colour of the die. The darkest of these,
    // Green, has a grey value of 128 * 16 / 32 = 64 and so just fails to count as dark.
    return qGray(color.rgb()) < 64;
}

// Places on the table: a pixel of the top side, one of each side, one of the
// face between its pips and one of the table beside the die.
const QPointF OnTopSide{32, 9};
const QPointF OnLeftSide{5, 40};
const QPointF OnRightSide{59, 40};
const QPointF OnFaceBetweenPips{25, 33};
// This is the edge column where the focus mark runs, so the fill colour shows here only while the
// die lacks focus.
const QPointF OnTable{0, 40};

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds 1 for a paint event and 0 for any other; returning false then lets
        // the event go on to the watched widget, which still paints.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The face's 3 x 3 grid of pip places.
QPointF PipSpot(int column, int row) {
    // Column and row run from -1 to 1 around the middle pip at (32, 39), so the top left pip is at
    // (19, 26) and the bottom right one at (45, 52).
    return {32.0 + 13 * column, 39.0 + 13 * row};
}

} // namespace

TEST(MhDice, StartsHiddenOnItsTableShowingAnUnselectedOne) {
    QWidget table;
    // The table is the die's Qt parent and deletes it on leaving scope, so the test must not.
    auto* die = new TMhDice(&table);
    table.show();

    // Showing a parent also shows its children, except those hidden explicitly, so this holds only
    // if the die hid itself.
    EXPECT_TRUE(die->isHidden());
    EXPECT_FALSE(die->isVisible());
    EXPECT_EQ(die->Value(), 1);
    EXPECT_EQ(die->TopSideColor(), White);
    EXPECT_EQ(die->BackColor(), White);
    EXPECT_EQ(die->RightSideColor(), White);
    EXPECT_EQ(die->LeftSideColor(), Silver);
    EXPECT_EQ(die->FillColor(), Green);
    EXPECT_EQ(die->minimumSize(), QSize(64, 64));
    EXPECT_EQ(die->maximumSize(), QSize(64, 64));
    EXPECT_EQ(die->sizeHint(), QSize(64, 64));
    EXPECT_EQ(die->focusPolicy(), Qt::StrongFocus);
}

TEST(MhDice, PropertiesReadBackExactlyWhatWasWritten) {
    struct Case {
        const char* property;
        QVariant value;
    };
    // Values that are no face must come back unclamped, and a colour one step away from Teal must
    // not turn into Teal.
    const Case cases[] = {
        {"Value", 6},
        {"Value", 0},
        {"Value", 7},
        {"Value", -1},
        {"TopSideColor", Teal},
        {"TopSideColor", QColor(0, 128, 129)},
        {"BackColor", Marker},
        {"RightSideColor", Marker},
        {"LeftSideColor", Marker},
        {"FillColor", Marker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.property << " = " << c.value.toString().toStdString());
        TMhDice die;
        // For a name the class doesn't declare, setProperty returns false yet stores a dynamic
        // property that would read back equal. Stopping here keeps a misspelt or missing property
        // from passing.
        ASSERT_TRUE(die.setProperty(c.property, c.value));
        EXPECT_EQ(die.property(c.property), c.value);
    }
}

TEST(MhDice, WritingAPropertyRepaintsTheShownDie) {
    struct Case {
        const char* property;
        QVariant value;
    };
    const Case cases[] = {{"Value", 4}, {"TopSideColor", Teal}, {"FillColor", Marker}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        TMhDice die;
        PaintCounter counter;
        die.installEventFilter(&counter);
        die.show();
        QCoreApplication::processEvents();
        // Showing the die paints it too. Those paints are handled and then forgotten, so that only
        // the property write can account for a later one.
        counter.paints = 0;

        die.setProperty(c.property, c.value);
        QCoreApplication::processEvents();
        EXPECT_GE(counter.paints, 1);
    }
}

TEST(MhDice, OnlyALeftClickOnAShownDieClicksIt) {
    struct Case {
        const char* what;
        bool shown;
        Qt::MouseButton button;
        QPoint releaseAt;
        int clicks;
    };
    const QPoint centre{32, 32};
    // In table coordinates this is (90, 42): still inside the 160 x 100 table, but past the die's
    // right edge at 74. Qt sends the release to the widget that took the press, so the die has to
    // check the position itself.
    const QPoint beside{80, 32};
    const Case cases[] = {
        {"left click", true, Qt::LeftButton, centre, 1},
        {"left click on a hidden die", false, Qt::LeftButton, centre, 0},
        {"right click", true, Qt::RightButton, centre, 0},
        {"left press, released beside the die", true, Qt::LeftButton, beside, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clicks go to the window, as the player's do, so Qt itself decides
        // which widget gets them.
        QWidget table;
        table.resize(160, 100);
        auto* die = new TMhDice(&table);
        die->move(10, 10);
        // This overrides the hidden state a die starts in. The die appears with the table, whose
        // windowHandle() exists only once the table has been shown.
        die->setVisible(c.shown);
        table.show();
        QSignalSpy clicked(die, &TMhDice::Click);

        const QPoint origin = die->pos();
        QTest::mousePress(table.windowHandle(), c.button, {}, origin + centre);
        QTest::mouseRelease(table.windowHandle(), c.button, {}, origin + c.releaseAt);

        EXPECT_EQ(clicked.count(), c.clicks);
    }
}

TEST(MhDice, TheFocusedDieShowsItAndTakesSpaceAsAClick) {
    // The focus mark runs solid round the edge, over the table, two pixels
    // wide as the card's: white outside, black inside, seen on any ground.
    auto framed = [](const QImage& image) {
        // Counts the positions where all four edges match at once. For a 64 pixel image the outer
        // ring gives 62 (1 to 62) and the inner one 60 (2 to 61), together 122 = 2 * (63 - 1) - 2.
        // The corner pixels of the outer ring are not looked at.
        int framedPixels = 0;
        const int last = image.width() - 1;
        for (int i = 1; i < last; ++i) {
            framedPixels +=
                image.pixelColor(0, i) == Qt::white && image.pixelColor(last, i) == Qt::white &&
                image.pixelColor(i, 0) == Qt::white && image.pixelColor(i, last) == Qt::white;
            if (i > 1 && i < last - 1)
                framedPixels += image.pixelColor(1, i) == Qt::black &&
                                image.pixelColor(last - 1, i) == Qt::black &&
                                image.pixelColor(i, 1) == Qt::black &&
                                image.pixelColor(i, last - 1) == Qt::black;
        }
        return framedPixels == 2 * (last - 1) - 2;
    };
    TMhDice die;
    die.show();
    EXPECT_FALSE(framed(Render(die)));

    // A widget has keyboard focus only in the active window, so the activation must be processed
    // before hasFocus() can be true.
    die.activateWindow();
    QCoreApplication::processEvents();
    die.setFocus();
    ASSERT_TRUE(die.hasFocus());
    EXPECT_TRUE(framed(Render(die)));

    QSignalSpy clicked(&die, &TMhDice::Click);
    QTest::keyClick(&die, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(MhDice, EachColourPaintsItsOwnPart) {
    struct Case {
        const char* property;
        QPointF spot;
    };
    const Case cases[] = {
        {"TopSideColor", OnTopSide},     {"LeftSideColor", OnLeftSide},
        {"RightSideColor", OnRightSide}, {"BackColor", OnFaceBetweenPips},
        {"FillColor", OnTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        TMhDice die;
        die.show();
        // Marker is none of the default colours, so finding it at the spot shows that this
        // property painted there.
        die.setProperty(c.property, Marker);
        EXPECT_EQ(At(Render(die), c.spot), Marker);
    }
}

TEST(MhDice, ASelectedDieStandsOutAtAGlance) {
    TMhDice die;
    die.show();
    const QImage unselected = Render(die);
    die.setTopSideColor(Teal);
    const QImage selected = Render(die);

    EXPECT_EQ(At(unselected, OnTopSide), White);
    EXPECT_EQ(At(selected, OnTopSide), Teal);
    int changed = 0;
    for (int y = 0; y < TMhDice::Side; ++y)
        for (int x = 0; x < TMhDice::Side; ++x)
            changed += selected.pixel(x, y) != unselected.pixel(x, y);
    // An eighth of the 64 x 64 pixels is 512, so a thin outline in the selection colour would not
    // be enough.
    EXPECT_GT(changed, TMhDice::Side * TMhDice::Side / 8);
}

TEST(MhDice, EachFaceShowsItsPipsInTheClassicLayout) {
    struct Case {
        int value;
        std::array<const char*, 3> rows; // 'o' is a pip
    };
    // Values outside 1 to 6 leave the face blank instead of being clamped to the nearest face.
    const Case cases[] = {
        {1, {"...", ".o.", "..."}}, {2, {"o..", "...", "..o"}}, {3, {"o..", ".o.", "..o"}},
        {4, {"o.o", "...", "o.o"}}, {5, {"o.o", ".o.", "o.o"}}, {6, {"o.o", "o.o", "o.o"}},
        {0, {"...", "...", "..."}}, {7, {"...", "...", "..."}}, {-1, {"...", "...", "..."}},
    };
    for (const Case& c : cases) {
        TMhDice die;
        die.show();
        die.setValue(c.value);
        const QImage image = Render(die);
        for (int row = -1; row <= 1; ++row)
            for (int column = -1; column <= 1; ++column) {
                SCOPED_TRACE(testing::Message()
                             << "face " << c.value << ", row " << row << ", column " << column);
                const bool pip = c.rows[static_cast<std::size_t>(row + 1)]
                                       [static_cast<std::size_t>(column + 1)] == 'o';
                // Places without a pip are checked as well, so a stray pip fails just as a missing
                // one does. For a 2 only (-1, -1) and (1, 1) may be dark.
                EXPECT_EQ(IsDark(At(image, PipSpot(column, row))), pip);
            }
    }
}

TEST(MhDice, AtDoubleScaleTheEdgesStaySharp) {
    // An anti-aliased edge blends about one device pixel across, so drawing at
    // twice the scale doubles the blended pixels along the pips' edges. A
    // picture drawn at single scale and enlarged would blend four times as many.
    auto blendedOnFace = [](const QImage& image) {
        const qreal ratio = image.devicePixelRatio();
        int blended = 0;
        // Covers the 40 x 40 logical pixels around the middle pip, x from 12 to 51 and y from 19
        // to 58. With a white face and black pips, any other colour in there is a blended edge.
        for (int y = static_cast<int>(19 * ratio); y < 59 * ratio; ++y)
            for (int x = static_cast<int>(12 * ratio); x < 52 * ratio; ++x) {
                const QRgb pixel = image.pixel(x, y);
                blended += pixel != qRgb(255, 255, 255) && pixel != qRgb(0, 0, 0);
            }
        return blended;
    };
    TMhDice die;
    die.show();
    die.setValue(6);
    const QImage single = Render(die, 1);
    const QImage twice = Render(die, 2);

    ASSERT_EQ(twice.size(), QSize(128, 128));
    const int blendedSingle = blendedOnFace(single);
    ASSERT_GT(blendedSingle, 0);
    // The factor 3 lies between the 2 expected of a sharp drawing and the 4 of an enlarged one,
    // leaving room for rounding either way.
    EXPECT_LT(blendedOnFace(twice), 3 * blendedSingle);
}

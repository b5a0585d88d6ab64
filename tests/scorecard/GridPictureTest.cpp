/*
 * Paints the grid picture of each scorecard section into an image and checks it pixel by pixel.
 * Render makes the image, and ColourAt and Name turn a painted pixel and an expected colour into
 * text of the same form, so that the two can be compared. The cell rectangles come from the class
 * itself, so those tests hold the painting against the geometry it reports, while a table of fixed
 * pixels and the two picture sizes pin the layout. The last test compares renderings at ratios 1
 * and 2.
 */
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

#include "base/Look.h"
#include "scorecard/GridPicture.h"

namespace fivaro {
namespace {

using Section = GridPicture::Section;

// The image is sized in device pixels: a 121 by 173 picture at ratio 2 gets 242 by 346. With the
// ratio set before rendering, the widget still paints in logical coordinates. A new QImage holds
// undefined pixels, hence the fill.
QImage Render(QWidget& picture, qreal ratio) {
    QImage image(picture.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out DrawWindowBackground, a default of render() that could cover
    // pixels the picture itself does not paint.
    picture.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// Names print readably when a check fails, and the alpha catches unpainted pixels.
QString ColourAt(const QImage& image, QPoint pixel) {
    // pixelColor counts device pixels whatever ratio the image has, so at ratio 2 the caller must
    // double its logical coordinates.
    return image.pixelColor(pixel).name(QColor::HexArgb);
}

QString Name(const QColor& colour) {
    return colour.name(QColor::HexArgb);
}

bool IsCheckerColour(const QString& colour) {
    return colour == Name(look::clLime) || colour == Name(look::clAqua);
}

std::vector<QRect> AllCells(Section section) {
    std::vector<QRect> cells;
    for (int row = 0; row < GridPicture::RowCount(section); ++row)
        for (Column column : AllColumns)
            cells.push_back(GridPicture::CellRect(section, row, column));
    return cells;
}

TEST(GridPictureTest, PaintsFrameRulesHeaderAndFunnelInTheirColours) {
    struct Case {
        Section section;
        QPoint pixel;
        QColor colour;
        const char* what;
    };
    const Case cases[] = {
        {Section::Upper, {0, 60}, look::clGray, "left frame"},
        {Section::Upper, {120, 60}, look::clGray, "right frame"},
        {Section::Upper, {60, 0}, look::clGray, "top frame"},
        {Section::Upper, {60, 172}, look::clGray, "bottom frame"},
        {Section::Upper, {40, 60}, look::clGray, "rule between single and double"},
        {Section::Upper, {80, 60}, look::clGray, "rule between double and triple"},
        {Section::Upper, {2, 2}, look::clSilver, "header"},
        {Section::Upper, {20, 34}, look::clSilver, "rule under Aces"},
        {Section::Upper, {100, 51}, look::clSilver, "rule under Twos"},
        {Section::Upper, {20, 119}, look::clGray, "upper line of the double rule"},
        {Section::Upper, {20, 120}, look::clSilver, "middle of the double rule"},
        {Section::Upper, {20, 121}, look::clGray, "lower line of the double rule"},
        {Section::Lower, {2, 2}, look::clSilver, "header"},
        {Section::Lower, {2, 192}, look::clSilver, "band of the weights"},
        {Section::Lower, {60, 239}, look::clGray, "bottom of the grid"},
        {Section::Lower, {60, 246}, look::clGray, "funnel"},
        {Section::Lower, {2, 262}, look::clSilver, "beside the grand total box"},
        {Section::Lower, {60, 262}, look::clWhite, "grand total box"},
    };
    GridPicture upper(Section::Upper, nullptr);
    GridPicture lower(Section::Lower, nullptr);
    const QImage upperImage = Render(upper, 1);
    const QImage lowerImage = Render(lower, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage& image = c.section == Section::Upper ? upperImage : lowerImage;
        EXPECT_EQ(ColourAt(image, c.pixel), Name(c.colour));
    }
}

// The corners and the pixels just outside them work as a pair: a cell painted too small fails at a
// corner, one painted too large fails at a neighbour.
TEST(GridPictureTest, PaintsEveryCellExactlyWhereItsRectangleSays) {
    for (Section section : {Section::Upper, Section::Lower}) {
        GridPicture picture(section, nullptr);
        const QImage image = Render(picture, 1);
        for (int row = 0; row < GridPicture::RowCount(section); ++row) {
            for (Column column : AllColumns) {
                const QRect cell = GridPicture::CellRect(section, row, column);
                SCOPED_TRACE(testing::Message() << "section " << section << " row " << row
                                                << " column " << static_cast<int>(column));
                // QRect's right and bottom are the last pixels inside, left + width - 1 and top +
                // height - 1, so all four corners belong to the cell.
                for (QPoint corner :
                     {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()}) {
                    const QString colour = ColourAt(image, corner);
                    switch (column) {
                    case Column::Single:
                        EXPECT_EQ(colour, Name(look::clWhite));
                        break;
                    case Column::Double:
                        // Which of the two colours a corner gets depends on its place in the
                        // checkerboard, so either passes here; the alternation has its own test.
                        EXPECT_TRUE(IsCheckerColour(colour)) << colour.toStdString();
                        break;
                    case Column::Triple:
                        EXPECT_EQ(colour, Name(look::clAqua));
                        break;
                    }
                }
                // A cell may border on a silver row rule or on a grey column rule or frame, so
                // both colours count as outside.
                for (QPoint outside :
                     {cell.topLeft() - QPoint(0, 1), cell.bottomLeft() + QPoint(0, 1),
                      cell.topLeft() - QPoint(1, 0), cell.topRight() + QPoint(1, 0)}) {
                    const QString colour = ColourAt(image, outside);
                    EXPECT_TRUE(colour == Name(look::clSilver) || colour == Name(look::clGray))
                        << colour.toStdString();
                }
            }
        }
    }
}

TEST(GridPictureTest, DoubleColumnAlternatesLimeAndAquaPixelByPixel) {
    GridPicture picture(Section::Upper, nullptr);
    const QImage image = Render(picture, 1);
    const QRect cell = GridPicture::CellRect(Section::Upper, 0, Column::Double);
    // Both loops stop before the last row and column, because each pixel is compared with its
    // right and lower neighbours, which must still lie in the cell.
    for (int y = cell.top(); y < cell.bottom(); ++y) {
        for (int x = cell.left(); x < cell.right(); ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const QString colour = ColourAt(image, {x, y});
            ASSERT_TRUE(IsCheckerColour(colour)) << colour.toStdString();
            EXPECT_NE(colour, ColourAt(image, {x + 1, y}));
            EXPECT_NE(colour, ColourAt(image, {x, y + 1}));
        }
    }
}

// The card's layout is drawn around grids of exactly this size; where the
// panel's labels lie on them is the panel's own test.
TEST(GridPictureTest, HasTheSizeOfTheCardsGrids) {
    EXPECT_EQ(GridPicture::PictureSize(Section::Upper), QSize(121, 173));
    EXPECT_EQ(GridPicture::PictureSize(Section::Lower), QSize(121, 272));
}

TEST(GridPictureTest, StaysPixelExactAtDevicePixelRatioTwo) {
    for (Section section : {Section::Upper, Section::Lower}) {
        SCOPED_TRACE(testing::Message() << "section " << section);
        GridPicture picture(section, nullptr);
        const QImage single = Render(picture, 1);
        const QImage doubled = Render(picture, 2);
        // The reads at 2 * x + 1 and 2 * y + 1 rely on this size, so a mismatch ends the test
        // here.
        ASSERT_EQ(doubled.size(), single.size() * 2);
        // Each logical pixel of a cell becomes a 2x2 block of the very same colour:
        // no blending at the cell edges and none inside the checkerboard.
        for (const QRect& cell : AllCells(section)) {
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    // Logical pixel (3, 5), for example, must match the device pixels (6, 10), (7,
                    // 10), (6, 11) and (7, 11).
                    const QString colour = ColourAt(single, {x, y});
                    for (QPoint device : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y),
                                          QPoint(2 * x, 2 * y + 1), QPoint(2 * x + 1, 2 * y + 1)})
                        ASSERT_EQ(ColourAt(doubled, device), colour)
                            << "logical pixel " << x << "," << y;
                }
            }
        }
    }
}

} // namespace
} // namespace fivaro

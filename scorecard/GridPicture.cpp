#include "scorecard/GridPicture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <array>
#include <span>

#include "base/Look.h"

namespace fivaro {
namespace {

constexpr int Frame = 1;
constexpr int ColumnWidth = 39;
constexpr int ColumnPitch = ColumnWidth + 1; // with the rule on its right
constexpr int PictureWidth = Frame + ColumnCount * ColumnPitch;
constexpr int HeaderHeight = 17;
constexpr int CellHeight = 16;
constexpr int Rule = 1;
constexpr int DoubleRuleHeight = 3;
constexpr int BandHeight = 17;
constexpr int FunnelHeight = 12;
constexpr int GrandTotalWidth = 95;
constexpr int GrandTotalHeight = 18;

// Rows come in blocks of cells, each under a strip of its own: the first under
// the header with the column names, the next ones under a double rule or under
// the band with the column weights.
enum class Strip { Header, DoubleRule, Weights };

struct Block {
    Strip stripAbove;
    int rows;
};

// A section's categories fill its first block; its totals follow.
constexpr std::array UpperBlocks{Block{Strip::Header, UpperCategoryCount},
                                 Block{Strip::DoubleRule, 3}};
constexpr std::array LowerBlocks{Block{Strip::Header, LowerCategoryCount},
                                 Block{Strip::DoubleRule, 3}, Block{Strip::Weights, 2}};

std::span<const Block> Blocks(GridPicture::Section section) {
    if (section == GridPicture::Upper)
        return UpperBlocks;
    return LowerBlocks;
}

// The header and the weights band end on the silver rule above their first
// cell, so they take no rule of their own.
constexpr int StripHeight(Strip strip) {
    switch (strip) {
    case Strip::Header:
        return HeaderHeight;
    case Strip::DoubleRule:
        break;
    case Strip::Weights:
        return BandHeight;
    }
    return DoubleRuleHeight;
}

constexpr int BlockHeight(const Block& block) {
    return block.rows * (CellHeight + Rule) - Rule;
}

int BlockTop(GridPicture::Section section, std::size_t block) {
    const auto blocks = Blocks(section);
    int top = Frame + StripHeight(blocks[0].stripAbove);
    for (std::size_t i = 1; i <= block; ++i)
        top += BlockHeight(blocks[i - 1]) + StripHeight(blocks[i].stripAbove);
    return top;
}

// The bottom line of the frame, right under the last row of cells.
int FrameBottom(GridPicture::Section section) {
    const std::size_t last = Blocks(section).size() - 1;
    return BlockTop(section, last) + BlockHeight(Blocks(section)[last]);
}

int ColumnLeft(Column column) {
    return Frame + (static_cast<int>(column) - 1) * ColumnPitch;
}

QRect ColumnRect(Column column, int top, int height) {
    return {ColumnLeft(column), top, ColumnWidth, height};
}

// Single lime and aqua pixels side by side read as a light green. A texture
// brush repeats them at logical-pixel size, so a high-density screen gets
// crisp blocks instead of a blend.
const QBrush& CheckerBrush() {
    static const QBrush brush = [] {
        QImage tile(2, 2, QImage::Format_RGB32);
        tile.setPixelColor(0, 0, look::clLime);
        tile.setPixelColor(1, 1, look::clLime);
        tile.setPixelColor(1, 0, look::clAqua);
        tile.setPixelColor(0, 1, look::clAqua);
        return QBrush(tile);
    }();
    return brush;
}

QBrush CellBrush(Column column) {
    switch (column) {
    case Column::Single:
        return look::clWhite;
    case Column::Double:
        return CheckerBrush();
    case Column::Triple:
        break;
    }
    return look::clAqua;
}

void DrawColumnWords(QPainter& painter, int top, int height,
                     const std::array<QString, ColumnCount>& words) {
    painter.setFont(look::Arial(10, look::Style::Bold));
    painter.setPen(look::clBlack);
    for (Column column : AllColumns)
        painter.drawText(ColumnRect(column, top, height), Qt::AlignCenter,
                         words[static_cast<std::size_t>(column) - 1]);
}

void DrawDoubleRule(QPainter& painter, int top) {
    const int width = PictureWidth - 2 * Frame;
    painter.fillRect(Frame, top, width, Rule, look::clGray);
    painter.fillRect(Frame, top + DoubleRuleHeight - Rule, width, Rule, look::clGray);
}

// The grey funnel pours the three columns into the grand total box below them.
void DrawFunnel(QPainter& painter, int top) {
    const QRect box = GridPicture::GrandTotalRect().adjusted(-Frame, -Frame, Frame, Frame);
    const QPolygonF funnel{QPointF(0, top), QPointF(PictureWidth, top),
                           QPointF(box.left() + box.width(), box.top()),
                           QPointF(box.left(), box.top())};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::clGray);
    painter.drawPolygon(funnel);
    painter.restore();
    painter.fillRect(box, look::clGray);
    painter.fillRect(GridPicture::GrandTotalRect(), look::clWhite);
}

} // namespace

GridPicture::GridPicture(Section section, QWidget* parent) : QWidget(parent), section_(section) {
    setFixedSize(PictureSize(section));
}

QSize GridPicture::PictureSize(Section section) {
    if (section == Upper)
        return {PictureWidth, FrameBottom(section) + Frame};
    return {PictureWidth, GrandTotalRect().bottom() + 2 * Frame};
}

int GridPicture::RowCount(Section section) {
    int rows = 0;
    for (const Block& block : Blocks(section))
        rows += block.rows;
    return rows;
}

QRect GridPicture::CellRect(Section section, int row, Column column) {
    Q_ASSERT(row >= 0 && row < RowCount(section));
    const auto blocks = Blocks(section);
    std::size_t block = 0;
    while (block + 1 < blocks.size() && row >= blocks[block].rows)
        row -= blocks[block++].rows;
    return ColumnRect(column, BlockTop(section, block) + row * (CellHeight + Rule), CellHeight);
}

QRect GridPicture::GrandTotalRect() {
    const int top = FrameBottom(Lower) + Frame + FunnelHeight + Frame;
    return {(PictureWidth - GrandTotalWidth) / 2, top, GrandTotalWidth, GrandTotalHeight};
}

// The grid is redrawn with every card shown and every tab selected; it is
// drawn once and copied after that.
void GridPicture::paintEvent(QPaintEvent*) {
    drawn_.Paint(*this, [this](QPainter& painter) { Draw(painter); });
}

void GridPicture::Draw(QPainter& painter) const {
    const int frameBottom = FrameBottom(section_);

    // Silver shows through wherever nothing else is drawn: the header, the
    // rules between cells and the band with the column weights.
    painter.fillRect(rect(), look::clSilver);
    painter.fillRect(0, 0, PictureWidth, frameBottom + Frame, look::clGray);
    painter.fillRect(Frame, Frame, PictureWidth - 2 * Frame, frameBottom - Frame, look::clSilver);
    for (int rule = 1; rule < ColumnCount; ++rule)
        painter.fillRect(rule * ColumnPitch, Frame, Rule, frameBottom - Frame, look::clGray);

    for (int row = 0; row < RowCount(section_); ++row)
        for (Column column : AllColumns)
            painter.fillRect(CellRect(section_, row, column), CellBrush(column));

    const auto blocks = Blocks(section_);
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        const Strip strip = blocks[block].stripAbove;
        const int stripTop = BlockTop(section_, block) - StripHeight(strip);
        switch (strip) {
        case Strip::Header:
            DrawColumnWords(painter, stripTop, StripHeight(strip),
                            {QCoreApplication::translate("fivaro::GridPicture", "Single"),
                             QCoreApplication::translate("fivaro::GridPicture", "Double"),
                             QCoreApplication::translate("fivaro::GridPicture", "Triple")});
            break;
        case Strip::DoubleRule:
            DrawDoubleRule(painter, stripTop);
            break;
        case Strip::Weights:
            DrawColumnWords(painter, stripTop, StripHeight(strip), {"x 1", "x 2", "x 3"});
            break;
        }
    }

    if (section_ == Lower)
        DrawFunnel(painter, frameBottom + Frame);
}

} // namespace fivaro

/*
 * Draws a line graph of one or more series, with legend, grid and axes. The setters only store
 * their input and ask for a repaint; paintEvent works out ranges, ticks and layout afresh each
 * time. It goes from the values' range to the y ticks, from their label widths to the plot's left
 * edge, and only then to the x ticks, so those steps cannot change places.
 */
#include "stats/LineGraph.h"

#include <QFontMetrics>
#include <QLineF>
#include <QList>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "stats/AxisTicks.h"

namespace fivaro {
namespace {

const std::array SeriesColours{QColor(0x0b, 0x5c, 0xad), QColor(0xb3, 0x40, 0x1b),
                               QColor(0x1b, 0x7a, 0x35), QColor(0x7a, 0x2e, 0x9e),
                               QColor(0x80, 0x65, 0x00), QColor(0x40, 0x40, 0x40)};

constexpr int Gap = 6;
constexpr int LegendLine = 24;
// Points drawn as dots only while they stand this far apart, or the line
// would be lost among them.
constexpr double LeastDotSpacing = 10;

// The same line with at most four points to a column of device pixels: the
// first, the lowest, the highest and the last that fall in it, which draw the
// same pixels as all of them.
QPolygonF Thinned(const QPolygonF& points, qreal pixelRatio) {
    QPolygonF thinned;
    // Device pixels, not logical ones: at a ratio of 2, x = 10.5 falls in column 21. Points must
    // come in order of x, since only neighbours are grouped.
    const auto columnOf = [pixelRatio](const QPointF& point) {
        return std::floor(point.x() * pixelRatio);
    };
    for (qsizetype first = 0; first < points.size();) {
        qsizetype end = first + 1;
        qsizetype lowest = first, highest = first;
        while (end < points.size() && columnOf(points[end]) == columnOf(points[first])) {
            // Down the screen is up the axis.
            if (points[end].y() > points[lowest].y())
                lowest = end;
            if (points[end].y() < points[highest].y())
                highest = end;
            ++end;
        }
        thinned << points[first];
        // Kept in index order so the line runs the same way. With first 4, highest 5, lowest 6 and
        // end 9, points 4, 5, 6 and 8 remain; a point equal to the one just kept is dropped.
        for (qsizetype kept : {std::min(lowest, highest), std::max(lowest, highest), end - 1})
            if (kept != first && thinned.back() != points[kept])
                thinned << points[kept];
        first = end;
    }
    return thinned;
}

QString TickText(double value, double step) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // As many decimals as the step needs: 0.05 gives 1.3, rounded up to 2. The small subtraction
    // keeps a rounding error from turning the 1 of step 0.1 into 2.
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return locale.toString(value, 'f', decimals);
}

} // namespace

LineGraph::LineGraph(QWidget* parent) : QWidget(parent) {}

void LineGraph::SetAxisTitles(const QString& x, const QString& y) {
    xTitle_ = x;
    yTitle_ = y;
    update();
}

void LineGraph::SetSeries(std::vector<GraphSeries> series) {
    series_ = std::move(series);
    update();
}

void LineGraph::SetFirstX(int x) {
    firstX_ = x;
    update();
}

QColor LineGraph::SeriesColour(int index) {
    // Colours repeat after the sixth, so index 6 gets the first one again.
    return SeriesColours[static_cast<std::size_t>(index) % SeriesColours.size()];
}

QSize LineGraph::sizeHint() const {
    return {420, 300};
}

QSize LineGraph::minimumSizeHint() const {
    return {240, 180};
}

void LineGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QColor text = palette().color(QPalette::Text);
    painter.setPen(text);

    std::size_t longest = 0;
    double low = 0, high = 0;
    bool any = false;
    for (const GraphSeries& line : series_)
        for (double value : line.values) {
            // The first value replaces the starting 0, so a series from 200 to 300 does not
            // stretch the range down to 0.
            low = any ? std::min(low, value) : value;
            high = any ? std::max(high, value) : value;
            any = true;
            longest = std::max(longest, line.values.size());
        }

    // With no values there is no range to scale, and not even the legend is drawn. Past this point
    // longest is at least 1.
    if (!any)
        return;

    const QFontMetrics metrics(font());
    const int lineHeight = metrics.height();
    // The y axis's title and the legend share the top line.
    const int top = lineHeight + 2 * Gap;
    // Leaves room below the plot for two lines of text, the tick values and the x axis's title.
    const int bottom = height() - 2 * lineHeight - 2 * Gap;
    painter.drawText(QRect(Gap, Gap, width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     yTitle_);
    int legendRight = width() - Gap;
    // Laid out from the right edge in reverse, so that the legend reads left to right in the order
    // of the series.
    for (auto line = series_.rbegin(); line != series_.rend(); ++line) {
        const int nameWidth = metrics.horizontalAdvance(line->name);
        const int left = legendRight - nameWidth;
        painter.setPen(text);
        painter.drawText(QRect(left, Gap, nameWidth, lineHeight), Qt::AlignVCenter, line->name);
        QPen sample(line->colour, 2, line->style);
        painter.setPen(sample);
        const double y = Gap + lineHeight / 2.0;
        painter.drawLine(QPointF(left - Gap - LegendLine, y), QPointF(left - Gap, y));
        legendRight = left - 3 * Gap - LegendLine;
    }
    if (bottom <= top)
        return;

    // Allows one step for every two lines of text: 260 pixels at a line height of 16 give at most
    // 8 steps.
    const AxisTicks yTicks = RoundTicks(low, high, std::max(1, (bottom - top) / (2 * lineHeight)));
    int labelWidth = 0;
    for (double value : yTicks.Values())
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(TickText(value, yTicks.step)));
    const int left = Gap + labelWidth + Gap;
    // The longest series sets the axis: starting at 1, 20 values end at 20.
    const int lastX = firstX_ + static_cast<int>(longest) - 1;
    // Keeps half a label's width free, since tick labels are centred on their ticks.
    const int right = width() - Gap - metrics.horizontalAdvance(QString::number(lastX)) / 2;
    if (right <= left)
        return;
    // Two extra digits of width keep neighbouring labels apart.
    const int widestX = metrics.horizontalAdvance(QString::number(lastX) + "00");
    const AxisTicks xTicks =
        RoundTicks(firstX_, lastX, std::max(1, (right - left) / widestX), true);
    const auto xOf = [this](std::size_t i) {
        return static_cast<double>(firstX_) + static_cast<double>(i);
    };

    const QRectF plot(left, top, right - left, bottom - top);
    // Maps axis values to pixels, with y turned over because the screen counts downwards: on ticks
    // 0 to 400, in a plot 200 high with its bottom at 240, 100 lands at 190. RoundTicks widens a
    // range of one value, so a single point or a flat line does not divide by zero.
    const auto at = [&](double x, double y) {
        return QPointF(plot.left() + (x - xTicks.low) / (xTicks.high - xTicks.low) * plot.width(),
                       plot.bottom() -
                           (y - yTicks.low) / (yTicks.high - yTicks.low) * plot.height());
    };

    // The grid and the axes fall on whole device pixels, at every scale.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The grid and the ticks' values, then the axes over them.
    const QColor grid = palette().color(QPalette::Midlight);
    for (double value : yTicks.Values()) {
        const QPointF point = at(xTicks.low, value);
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(plot.left(), point.y()), QPointF(plot.right(), point.y()));
        painter.setPen(text);
        painter.drawText(QRectF(Gap, point.y() - lineHeight / 2.0, labelWidth, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, TickText(value, yTicks.step));
    }
    for (double value : xTicks.Values()) {
        const QPointF point = at(value, yTicks.low);
        painter.setPen(QPen(text, 1));
        painter.drawLine(point, point + QPointF(0, Gap / 2.0));
        const QString label = TickText(value, xTicks.step);
        const int labelHalf = metrics.horizontalAdvance(label) / 2 + 1;
        painter.drawText(
            QRectF(point.x() - labelHalf, plot.bottom() + Gap / 2.0, 2 * labelHalf, lineHeight),
            Qt::AlignCenter, label);
    }
    painter.setPen(QPen(text, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(
        QRectF(plot.left(), plot.bottom() + Gap / 2.0 + lineHeight, plot.width(), lineHeight + Gap),
        Qt::AlignHCenter | Qt::AlignBottom, xTitle_);

    painter.setRenderHint(QPainter::Antialiasing);
    // The margin of 3 lets dots of radius 2.5 on the plot's edge show whole.
    painter.setClipRect(plot.adjusted(-3, -3, 3, 3));
    for (const GraphSeries& line : series_) {
        // An empty series still has its place in the legend.
        if (line.values.empty())
            continue;
        QPolygonF points;
        points.reserve(static_cast<qsizetype>(line.values.size()));
        for (std::size_t i = 0; i < line.values.size(); ++i)
            points << at(xOf(i), line.values[i]);
        painter.setPen(QPen(line.colour, 2, line.style, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        const QPolygonF thinned = Thinned(points, devicePixelRatioF());
        // A solid line goes segment by segment: as one polyline, totals that
        // zigzag over thousands of games make an outline the painter takes
        // half a second to fill. A dashed one must be one polyline, or every
        // segment would begin its pattern anew.
        if (line.style == Qt::SolidLine) {
            QList<QLineF> segments;
            for (qsizetype i = 1; i < thinned.size(); ++i)
                segments << QLineF(thinned[i - 1], thinned[i]);
            painter.drawLines(segments);
        } else {
            painter.drawPolyline(thinned);
        }
        // The x scale is linear, so any two neighbouring values give the spacing: 500 pixels over
        // 40 steps make 12.5 and get dots, over 100 steps 5 and get none.
        const double spacing = at(2, 0).x() - at(1, 0).x();
        // A single value has no segment to draw, so its dot is all that shows it.
        if (line.values.size() == 1 || spacing >= LeastDotSpacing) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(line.colour);
            for (std::size_t i = 0; i < line.values.size(); ++i)
                painter.drawEllipse(at(xOf(i), line.values[i]), 2.5, 2.5);
        }
    }
}

} // namespace fivaro

#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

namespace fivaro {

// One line of a graph: a value at each x from the graph's first on (1, 2,
// 3 ... unless it says otherwise), drawn in its colour and style and named in
// the legend.
struct GraphSeries {
    QString name;
    std::vector<double> values;
    QColor colour;
    Qt::PenStyle style = Qt::SolidLine;
};

// A line graph of any number of series over a common x axis that counts
// from 1, or from the first x it is given, with round ticks on both axes and
// a legend. It is painted as lines and text at every paint, so it is sharp
// at any scale; its ground and text come from the palette, and the series'
// colours are the caller's (SeriesColour gives some that stand out on the
// palette's base).
class LineGraph : public QWidget {
    Q_OBJECT
public:
    explicit LineGraph(QWidget* parent = nullptr);

    void SetAxisTitles(const QString& x, const QString& y);
    void SetSeries(std::vector<GraphSeries> series);
    // The x of every series' first value.
    void SetFirstX(int x);
    const std::vector<GraphSeries>& Series() const { return series_; }

    // Distinct colours, each at least 4.5:1 on the game's white base.
    static QColor SeriesColour(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<GraphSeries> series_;
    QString xTitle_;
    QString yTitle_;
    int firstX_ = 1;
};

} // namespace fivaro

#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include "base/PictureCache.h"
#include "rules/PlayerScores.h"

namespace fivaro {

// One of the two painted grids of the scorecard panel, `Image1` (upper section)
// and `Image2` (lower section). The value labels lie over it as siblings, so the
// picture only paints. Its geometry lives in the static functions below, which
// the paint code uses too: anything placed with them lines up with the cells.
class GridPicture : public QWidget {
    Q_OBJECT
public:
    enum Section { Upper, Lower };

    GridPicture(Section section, QWidget* parent);

    static QSize PictureSize(Section section);

    // Rows of value cells from top to bottom. Upper: one for each of its
    // categories (Aces to Sixes), then the upper total, the bonus and the upper
    // section total. Lower: one for each of its categories (3 of a kind to
    // Chance), the lower total, the upper total carried down, the combined
    // total, the weighted total and the bonus Fivaros.
    static int RowCount(Section section);
    static QRect CellRect(Section section, int row, Column column);
    // The white box of the grand total at the foot of the lower grid.
    static QRect GrandTotalRect();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Draw(QPainter& painter) const;

    Section section_;
    PictureCache drawn_;
};

} // namespace fivaro

#pragma once

#include <QWidget>

#include "storage/HighScoreTable.h"

namespace fivaro {

// One row of the high-score dialog as the keyboard and a screen reader reach
// it: an invisible widget over the row's four cells that takes the focus by
// Tab or the arrow keys and is read as one list item, "Rank 1: Ann, score
// 321, Dec 26, 2026". It frames the row while it has the focus.
class HighScoreRow : public QWidget {
    Q_OBJECT
public:
    HighScoreRow(int rank, const QRect& geometry, QWidget* parent);

    void Show(const HighScoreRowText& row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int rank_;
};

} // namespace fivaro

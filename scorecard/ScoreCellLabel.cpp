#include "scorecard/ScoreCellLabel.h"

#include <QMouseEvent>

namespace fivaro {

ScoreCellLabel::ScoreCellLabel(Category category, Column column, QWidget* parent)
    : QLabel(parent), category_(category), column_(column) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
}

void ScoreCellLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked(this);
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace fivaro

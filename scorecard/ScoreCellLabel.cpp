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

QColor TextColor(const QLabel& label) { return label.palette().color(QPalette::WindowText); }

void SetTextColor(QLabel& label, const QColor& color) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

} // namespace fivaro

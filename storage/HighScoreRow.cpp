/*
 * Makes one high-score row reachable by keyboard and readable as a single item. Show sets the
 * sentence a screen reader hears, painting adds only the focus frame, and the arrow keys find
 * neighbouring rows by object name.
 */
#include "storage/HighScoreRow.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "base/Spoken.h"

namespace fivaro {
namespace {

class RowAccessible : public QAccessibleWidget {
public:
    explicit RowAccessible(HighScoreRow* row) : QAccessibleWidget(row, QAccessible::ListItem) {}
};

} // namespace

HighScoreRow::HighScoreRow(int rank, const QRect& geometry, QWidget* parent)
    : QWidget(parent), rank_(rank) {
    InstallAccessibleInterface<HighScoreRow, RowAccessible>();
    // keyPressEvent looks rows up by this name, so the two formats must stay the same.
    setObjectName(QString("Row%1").arg(rank));
    setGeometry(geometry);
    // A click leaves the rows alone; the frame is for a player at the keyboard.
    setFocusPolicy(Qt::TabFocus);
}

void HighScoreRow::Show(const HighScoreRowText& row) {
    SetSpokenName(*this, row == EmptyHighScoreRow()
                             ? tr("Rank %1: empty").arg(rank_)
                             : tr("Rank %1: %2, score %3, %4")
                                   .arg(QString::number(rank_), row.Name.trimmed(),
                                        row.Score.trimmed(), row.Date.trimmed()));
}

void HighScoreRow::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

// Up and Down go from row to row, as in a list.
void HighScoreRow::keyPressEvent(QKeyEvent* event) {
    const bool up = event->key() == Qt::Key_Up;
    if ((up || event->key() == Qt::Key_Down) && event->modifiers() == Qt::NoModifier) {
        const QString next = QString("Row%1").arg(rank_ + (up ? -1 : 1));
        // From rank 3, Up looks for Row2 among the parent's direct children. Where no such row
        // exists the focus stays put, and the key is still used up.
        if (auto* row = parentWidget()->findChild<HighScoreRow*>(next, Qt::FindDirectChildrenOnly))
            row->setFocus(Qt::TabFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace fivaro

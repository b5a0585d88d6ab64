/*
 * Sets a table up for reading whole rows and repeats its current row to screen readers after it
 * takes the focus.
 */
#include "stats/RowTableView.h"

#include <QHeaderView>
#include <QMetaObject>

namespace fivaro {

RowTableView::RowTableView(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void RowTableView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            // By the time this queued call runs the focus may have moved on. Passing the same
            // index twice announces the row without changing the selection.
            if (hasFocus() && currentIndex().isValid())
                currentChanged(currentIndex(), currentIndex());
        },
        Qt::QueuedConnection);
}

} // namespace fivaro

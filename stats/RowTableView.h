#pragma once

#include <QTableView>

namespace fivaro {

// A table of figures read row by row: a row is chosen whole, one at a time,
// and never edited; the arrow keys go from row to row and Tab leaves the
// table; the columns fit their contents, without row numbers.
//
// It tells screen readers of its current row again whenever it takes the
// focus: it told them as the row was chosen, before the window was on the
// screen, and a screen reader coming back by Tab hears only the table. It
// tells them once the focus has arrived, which Qt reports after this
// handler; told earlier, the news of the table's focus would follow it and
// be all that is heard.
class RowTableView : public QTableView {
public:
    explicit RowTableView(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace fivaro

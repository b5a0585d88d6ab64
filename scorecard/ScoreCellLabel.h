#pragma once

#include <QLabel>

#include "base/Labels.h"
#include "base/Look.h"
#include "rules/CardNavigation.h"
#include "rules/PlayerScores.h"

namespace fivaro {

// One of the score cells of the grid: it knows its cell and answers a
// double click, which is how a roll is entered. A player without a mouse
// enters it with Enter or Space once it has the focus, and a screen reader
// through its "Enter roll" action; all three end in DoubleClicked.
class ScoreCellLabel : public PlainTextLabel {
    Q_OBJECT
public:
    // What a screen reader offers to do with a cell.
    static const QString EnterRollAction;

    ScoreCellLabel(Category category, Column column, QWidget* parent);

    Category CellCategory() const { return category_; }
    Column CellColumn() const { return column_; }

    // What the cell shows, an entry or nothing. A screen reader hears the
    // category, the column and the entry, and a red entry as a bonus Fivaro.
    void SetScoreText(const QString& text);

    // Whether the category's caption is red with a scoring suggestion: an
    // open cell of it is heard as suggested, as the player moves onto it.
    void SetSuggested(bool suggested);

    // Does what a double click does.
    void EnterRoll();

signals:
    void DoubleClicked(fivaro::ScoreCellLabel* cell);
    // The player pressed a key that moves the focus to another cell.
    void MoveRequested(fivaro::ScoreCellLabel* cell, fivaro::CardMove move);
    void FocusTaken(fivaro::ScoreCellLabel* cell);

protected:
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateAccessibleName();
    void UpdateHint();

    Category category_;
    Column column_;
    bool suggested_ = false;
};

} // namespace fivaro

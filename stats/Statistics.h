#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "records/FinishedGame.h"

class QPushButton;
class QTableView;

namespace fivaro {

class LineGraph;
class StatisticsTableModel;

// File > Statistics: a table of one row per player over the finished
// games, and beside it the chosen row's totals game by game with their
// running mean. The first row is chosen as it opens, and the table has the
// focus: the arrow keys choose a row, Tab goes on to Close, Esc closes.
class TfrmStatistics : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStatistics(const std::vector<FinishedGame>& games, QWidget* parent = nullptr);

    // A button then reviews the chosen row's last game, by its id.
    void SetReview(std::function<void(qint64 game)> review);

private:
    // The graph shows this row's totals.
    void ShowRow(int row);

    StatisticsTableModel* model_ = nullptr;
    QTableView* PlayerTable = nullptr;
    LineGraph* TotalsGraph = nullptr;
    QPushButton* ReviewBtn = nullptr;
    QPushButton* CloseBtn = nullptr;
    std::function<void(qint64 game)> review_;
};

} // namespace fivaro

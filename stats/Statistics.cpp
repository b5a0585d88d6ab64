/*
 * Builds the statistics dialog and keeps its graph in step with the table. The games become rows
 * in the model, and the table's selection model reports each change of current row to ShowRow,
 * which fetches that row's figures and hands them to the graph. The review button takes its game
 * from the same current row when it is clicked.
 */
#include "stats/Statistics.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

#include "base/Look.h"
#include "base/Placement.h"
#include "base/Spoken.h"
#include "stats/LineGraph.h"
#include "stats/PlayerStatistics.h"
#include "stats/RowTableView.h"
#include "stats/StatisticsTableModel.h"

namespace fivaro {
TfrmStatistics::TfrmStatistics(const std::vector<FinishedGame>& games, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmStatistics");
    setWindowTitle(tr("Statistics"));
    setFont(look::Arial(13));

    model_ = new StatisticsTableModel(PlayerStatistics(games), this);
    PlayerTable = new RowTableView(this);
    PlayerTable->setObjectName("PlayerTable");
    PlayerTable->setModel(model_);
    // Replaces the fit-to-contents mode for this one column, so that it takes up the spare width.
    // The section exists only once the model is set.
    PlayerTable->horizontalHeader()->setSectionResizeMode(StatisticsTableModel::Player,
                                                          QHeaderView::Stretch);
    SetSpokenName(*PlayerTable, tr("Players"));
    // The sentence that stands in for missing games needs the width of all the columns.
    if (model_->Empty())
        PlayerTable->setSpan(0, 0, 1, StatisticsTableModel::ColumnCount);

    TotalsGraph = new LineGraph(this);
    TotalsGraph->setObjectName("TotalsGraph");
    TotalsGraph->SetAxisTitles(tr("Game"), tr("Total"));

    // Shown once there is a way to review a game.
    ReviewBtn = new QPushButton(tr("&Review Last Game..."), this);
    ReviewBtn->setObjectName("ReviewBtn");
    ReviewBtn->hide();
    connect(ReviewBtn, &QPushButton::clicked, this, [this] {
        // Figures gives null for the row that stands in for missing games and for row -1, when
        // nothing is current.
        if (const PlayerFigures* figures = model_->Figures(PlayerTable->currentIndex().row()))
            review_(figures->lastGame);
    });

    CloseBtn = new QPushButton(tr("Close"), this);
    CloseBtn->setObjectName("CloseBtn");
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* figures = new QHBoxLayout;
    figures->addWidget(PlayerTable, 1);
    figures->addWidget(TotalsGraph, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ReviewBtn);
    buttons->addWidget(CloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(figures, 1);
    layout->addLayout(buttons);
    SizeWithinScreen(*this, {820, 380});

    // Connected after setModel, which gives the table a new selection model, and before
    // setCurrentIndex, so that choosing the first row already fills the graph.
    connect(PlayerTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowRow(current.row()); });
    PlayerTable->setCurrentIndex(model_->index(0, StatisticsTableModel::Player));
    PlayerTable->setFocus();
    CentreOnScreen(*this);
}

// The button stays hidden until the callback is stored here. The callback must not be empty, since
// a click calls it without a check.
void TfrmStatistics::SetReview(std::function<void(qint64 game)> review) {
    review_ = std::move(review);
    ReviewBtn->show();
}

void TfrmStatistics::ShowRow(int row) {
    const PlayerFigures* figures = model_->Figures(row);
    ReviewBtn->setEnabled(figures != nullptr);
    // Without figures the graph and its spoken name are cleared, so that neither still describes
    // an earlier row.
    if (!figures) {
        TotalsGraph->SetSeries({});
        SetSpokenName(*TotalsGraph, {});
        return;
    }
    const std::vector<double> totals(figures->totals.begin(), figures->totals.end());
    // Both series have one value per game and so share the x axis: totals 200 and 300 are drawn
    // with means 200 and 250.
    TotalsGraph->SetSeries({
        {tr("Total"), totals, LineGraph::SeriesColour(0), Qt::SolidLine},
        {tr("Running mean"), RunningMeans(figures->totals), LineGraph::SeriesColour(1),
         Qt::DashLine},
    });
    SetSpokenName(
        *TotalsGraph,
        tr("Totals of %1 game by game, with their running mean").arg(model_->PlayerName(row)));
}

} // namespace fivaro

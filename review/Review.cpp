/*
 * Runs the review of a recorded game and shows what it finds in linked views. The constructor
 * builds the widgets and starts the job, whose ending comes back as a signal to ShowReview or
 * ShowStatus. From there selection drives the window: a new current row in the players' table
 * calls ShowPlayer, which fills the decisions, and a new current row there calls ShowCard. Seats,
 * turns and reviewed players share one index, so a row of the players' table serves for all three.
 */
#include "review/Review.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "base/Look.h"
#include "base/Placement.h"
#include "base/Spoken.h"
#include "records/PlayedTurns.h"
#include "review/CardAsItStood.h"
#include "review/DecisionsModel.h"
#include "review/ReviewNumbers.h"
#include "review/ReviewPlayersModel.h"
#include "rules/Categories.h"
#include "scorecard/CardWords.h"
#include "stats/LineGraph.h"
#include "stats/RowTableView.h"

namespace fivaro {
namespace {

// The expected final score before the first turn, then after each turn's
// entry; the last is the final figure of the players' table.
std::vector<double> ExpectedTurnByTurn(const PlayerReview& player) {
    // With start 250 and decisions of turns 0, 0 and 1 expecting 248, 255 and 240, and a final
    // score of 241, the values are 250, 255 and 241: the 248 is not the last of its turn, and the
    // final score replaces the 240.
    std::vector<double> values{player.start};
    for (std::size_t i = 0; i < player.decisions.size(); ++i) {
        const bool lastOfTurn = i + 1 == player.decisions.size() ||
                                player.decisions[i + 1].turn != player.decisions[i].turn;
        if (lastOfTurn)
            values.push_back(player.decisions[i].taken.expectedFinal);
    }
    // A player without decisions has just the start, which must not be overwritten by the final
    // score.
    if (values.size() > 1)
        values.back() = player.final;
    return values;
}

// The words the game's own card speaks a cell in.
QString CellSpoken(Category category, Column column, const QString& score) {
    // The texts are looked up in the context of ScoreCellLabel, so they must match its texts
    // letter for letter to find the same translations.
    const QString categoryName = CategoryName(category);
    const QString columnWord = ColumnWord(column);
    // An empty string means a cell not yet filled; a score of zero arrives as "0" and is spoken as
    // a score.
    return score.isEmpty()
               ? QCoreApplication::translate("fivaro::ScoreCellLabel", "%1, %2 column, empty")
                     .arg(categoryName, columnWord)
               : QCoreApplication::translate("fivaro::ScoreCellLabel", "%1, %2 column, %3")
                     .arg(categoryName, columnWord, score);
}

} // namespace

TfrmReview::TfrmReview(const RecordedGame& game, bool rollSelected, QWidget* parent,
                       ReviewFunction review, std::chrono::milliseconds progressDelay)
    : QDialog(parent), turns_(PlayedTurnsOf(game)), rollSelected_(rollSelected) {
    setObjectName("frmReview");
    setWindowTitle(tr("Game Review"));
    setFont(look::Arial(13));
    for (const RecordedSeat& seat : game.seats)
        names_.push_back(seat.name);
    // A seat without a computer strength is a person. If every seat is a computer's, the first
    // seat is chosen.
    const auto person = std::find_if(game.seats.begin(), game.seats.end(),
                                     [](const RecordedSeat& seat) { return !seat.computer; });
    firstPerson_ = person == game.seats.end() ? 0 : static_cast<int>(person - game.seats.begin());

    lblStatus = new QLabel(tr("Reviewing the game..."), this);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setWordWrap(true);
    ReviewProgressBar = new QProgressBar(this);
    ReviewProgressBar->setObjectName("ReviewProgressBar");
    SetSpokenName(*ReviewProgressBar, tr("Decisions reviewed"));
    // Bar and button stay hidden until ShowProgress finds the review still running.
    ReviewProgressBar->hide();
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->hide();

    PlayerTable = new RowTableView(this);
    PlayerTable->setObjectName("PlayerTable");
    SetSpokenName(*PlayerTable, tr("Players"));
    ReviewGraph = new LineGraph(this);
    ReviewGraph->setObjectName("ReviewGraph");
    // The first value of a series is the expectation before any turn, so it belongs at 0 and the
    // value after the first turn at 1.
    ReviewGraph->SetFirstX(0);
    ReviewGraph->SetAxisTitles(tr("Turn"), tr("Expected final score"));
    lblDecisions = new QLabel(this);
    lblDecisions->setObjectName("lblDecisions");
    lblDecisions->setTextFormat(Qt::PlainText);
    lblDecisions->setWordWrap(true);
    DecisionTable = new RowTableView(this);
    DecisionTable->setObjectName("DecisionTable");

    CardTable = new QTableWidget(CategoryCount, ColumnCount, this);
    CardTable->setObjectName("CardTable");
    CardTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CardTable->setTabKeyNavigation(false);
    // Columns and categories count from 1, the table's sections from 0; ShowCard places its items
    // with the same shift.
    for (Column column : AllColumns)
        CardTable->setHorizontalHeaderItem(static_cast<int>(column) - 1,
                                           new QTableWidgetItem(ColumnWord(column)));
    for (Category category : AllCategories)
        CardTable->setVerticalHeaderItem(static_cast<int>(category) - 1,
                                         new QTableWidgetItem(CategoryName(category)));
    CardTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    CardTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    CloseBtn = new QPushButton(tr("Close"), this);
    CloseBtn->setObjectName("CloseBtn");
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* progress = new QHBoxLayout;
    progress->addWidget(lblStatus, 1);
    progress->addWidget(ReviewProgressBar);
    progress->addWidget(CancelBtn);
    auto* figures = new QHBoxLayout;
    figures->addWidget(PlayerTable, 2);
    figures->addWidget(ReviewGraph, 2);
    figures->addWidget(CardTable, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(progress);
    layout->addLayout(figures, 1);
    layout->addWidget(lblDecisions);
    layout->addWidget(DecisionTable, 1);
    layout->addLayout(buttons);
    SizeWithinScreen(*this, {1200, 760});

    // An empty function stands for the usual review, ReviewGame.
    if (!review)
        review = [](const std::vector<PlayedTurns>& players, const ReviewProgress& goOn) {
            return ReviewGame(players, goOn);
        };
    // The job gets its own copy of the turns, since ShowCard goes on reading turns_ after the
    // review. It is made after the widgets, because its signals write to them.
    job_ = new ReviewJob(turns_, std::move(review), this);
    connect(job_, &ReviewJob::Progressed, this, [this](int reviewed, int decisions) {
        ReviewProgressBar->setRange(0, decisions);
        ReviewProgressBar->setValue(reviewed);
    });
    connect(job_, &ReviewJob::Reviewed, this, &TfrmReview::ShowReview);
    connect(job_, &ReviewJob::Refused, this, [this] {
        ShowStatus(tr("This game cannot be reviewed: its record holds a move the rules refuse."));
    });
    // A cancelled job sends neither Reviewed nor Refused, so the status has to be set here.
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        job_->Cancel();
        ShowStatus(tr("The review was cancelled."));
    });
    // Covers each way of closing the dialog, whether by the button, the Escape key or the window
    // frame.
    connect(this, &QDialog::finished, job_, &ReviewJob::Cancel);
    // With the window as its context the timer does not fire once the window is gone.
    QTimer::singleShot(progressDelay, this, &TfrmReview::ShowProgress);

    CloseBtn->setFocus();
    CentreOnScreen(*this);
}

void TfrmReview::ShowProgress() {
    // The timer is not stopped when the review ends first, so a late call must not bring the bar
    // back.
    if (settled_)
        return;
    ReviewProgressBar->show();
    CancelBtn->show();
}

void TfrmReview::ShowStatus(const QString& text) {
    // Set for each ending alike, before anything is hidden, so that ShowProgress stays without
    // effect from now on.
    settled_ = true;
    ReviewProgressBar->hide();
    CancelBtn->hide();
    lblStatus->setText(text);
    // Cancel may have held the focus and is hidden now, so the keyboard needs a place to go.
    CloseBtn->setFocus();
}

void TfrmReview::ShowReview(const GameReview& review) {
    // Kept in the window because the reference is good only during the signal, while ShowPlayer
    // reads the review at each later choice of a player.
    review_ = review;
    ShowStatus(tr("Start + Luck - Lost + Rounding = Final, in points. Luck is what the dice "
                  "brought beyond what was expected, Lost what the steps taken gave away "
                  "against the expert's."));
    players_ = new ReviewPlayersModel(names_, review_, this);
    PlayerTable->setModel(players_);
    PlayerTable->horizontalHeader()->setSectionResizeMode(ReviewPlayersModel::Player,
                                                          QHeaderView::Stretch);
    // The selection model comes into being with setModel, so the connection can only be made after
    // it.
    connect(PlayerTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowPlayer(current.row()); });

    std::vector<GraphSeries> series;
    // Line styles alternate, solid for the first and third player and dashed for the second and
    // fourth, so that colour is not the only thing that tells neighbours apart.
    for (std::size_t i = 0; i < review_.players.size(); ++i) {
        const int index = static_cast<int>(i);
        series.push_back({names_[i], ExpectedTurnByTurn(review_.players[i]),
                          LineGraph::SeriesColour(index),
                          index % 2 == 0 ? Qt::SolidLine : Qt::DashLine});
    }
    ReviewGraph->SetSeries(std::move(series));
    SetSpokenName(*ReviewGraph,
                  tr("Every player's expected final score turn by turn, from the start at turn "
                     "0; the figures are in the tables"));

    // This fills the rest of the window: the change of row calls ShowPlayer, which in turn leads
    // to ShowCard. It therefore has to follow the connection above.
    PlayerTable->setCurrentIndex(players_->index(firstPerson_, ReviewPlayersModel::Player));
    PlayerTable->setFocus();
}

void TfrmReview::ShowPlayer(int row) {
    // The row is -1 when the table has no current index.
    if (row < 0 || row >= static_cast<int>(review_.players.size()))
        return;
    const PlayerReview& player = review_.players[static_cast<std::size_t>(row)];
    // The view keeps neither the model it showed nor its selection: both go.
    std::unique_ptr<DecisionsModel> old(decisions_);
    // Both are deleted as the method returns, when setModel has already put the new model in their
    // place. Locals go in reverse order, so the selection goes before the model it refers to. On
    // the first call both are null.
    std::unique_ptr<QItemSelectionModel> oldSelection(DecisionTable->selectionModel());
    decisions_ = new DecisionsModel(player.decisions, rollSelected_, this);
    DecisionTable->setModel(decisions_);
    // The words share what the figures leave, so that every cell of a row is
    // on the screen, where a screen reader reads it.
    for (int column : {DecisionsModel::Done, DecisionsModel::Expert})
        DecisionTable->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    const QString about = tr("Decisions of %1: %2 lost more than %3 points each (in bold).")
                              .arg(players_->Name(row))
                              .arg(player.costlyDecisions)
                              .arg(CostlyLoss);
    lblDecisions->setText(about);
    SetSpokenName(*DecisionTable, about);
    // Each setModel brings a new selection model, so the connection is made again for each player.
    connect(DecisionTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowCard(current.row()); });
    // Going from no current row to row 0 sends the signal that calls ShowCard. Without decisions
    // no signal comes, and the direct call clears the card of the player shown before.
    if (decisions_->rowCount() > 0)
        DecisionTable->setCurrentIndex(decisions_->index(0, DecisionsModel::Turn));
    else
        ShowCard(-1);
}

void TfrmReview::ShowCard(int decisionRow) {
    // The current index has already moved when the players' table sends its signal, so this is the
    // new player even while ShowPlayer is still running.
    const int player = PlayerTable->currentIndex().row();
    const bool shown = decisions_ && decisionRow >= 0 && decisionRow < decisions_->rowCount();
    // Without a decision the card is that of turn 0, which is empty. With one, the entries of
    // earlier turns show: a decision with turn 3 shows turns 0 to 2, and each roll of that turn
    // shows the same card.
    const ReviewedDecision* decision = shown ? &decisions_->Decision(decisionRow) : nullptr;
    const TPlayerScores card =
        CardAsItStood(turns_[static_cast<std::size_t>(player)], decision ? decision->turn : 0);
    for (Category category : AllCategories)
        for (Column column : AllColumns) {
            const QString score = card.IsEmpty(category, column)
                                      ? QString()
                                      : QString::number(card.Score(category, column));
            // The table owns its items and deletes the one that setItem replaces, so filling the
            // card again leaks nothing.
            auto* item = new QTableWidgetItem(score);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The number alone would not say which cell it belongs to, so a screen reader gets
            // category and column as well.
            item->setData(Qt::AccessibleTextRole, CellSpoken(category, column, score));
            CardTable->setItem(static_cast<int>(category) - 1, static_cast<int>(column) - 1, item);
        }
    SetSpokenName(*CardTable, decision ? tr("The card of %1 at turn %2, roll %3")
                                             .arg(players_->Name(player))
                                             .arg(decision->turn + 1)
                                             .arg(decision->rollsMade)
                                       : tr("The card of %1").arg(players_->Name(player)));
}

} // namespace fivaro

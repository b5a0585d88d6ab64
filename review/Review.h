#pragma once

#include <QDialog>
#include <QString>

#include <chrono>
#include <vector>

#include "expert/GameReview.h"
#include "records/RecordedGame.h"
#include "review/ReviewJob.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTableWidget;

namespace fivaro {

class DecisionsModel;
class LineGraph;
class ReviewPlayersModel;

// File > Game Review: a recorded game reviewed by the expert. The players'
// table (chosen row: whose decisions are shown, the first person's as it
// opens), a graph of every player's expected final score turn by turn, the
// chosen player's decisions and the card as it stood at the chosen decision.
// The review runs on a worker thread as the window opens; after half a second
// a progress bar shows how far it is, with Cancel beside it. Closing the
// window cancels it too.
class TfrmReview : public QDialog {
    Q_OBJECT
public:
    // A review this quick is shown without a progress bar flashing up first.
    static constexpr std::chrono::milliseconds ProgressDelay{500};

    // The steps are worded for the selection mode given (rollSelected: the
    // marked dice roll again). A test may give the review and the delay.
    TfrmReview(const RecordedGame& game, bool rollSelected, QWidget* parent = nullptr,
               ReviewFunction review = {}, std::chrono::milliseconds progressDelay = ProgressDelay);

private:
    void ShowProgress();
    void ShowReview(const GameReview& review);
    void ShowStatus(const QString& text);
    void ShowPlayer(int row);
    void ShowCard(int decisionRow);

    std::vector<QString> names_;
    std::vector<PlayedTurns> turns_;
    int firstPerson_ = 0;
    bool rollSelected_;
    // The review has ended, found, refused or cancelled.
    bool settled_ = false;
    GameReview review_;
    ReviewJob* job_ = nullptr;
    ReviewPlayersModel* players_ = nullptr;
    DecisionsModel* decisions_ = nullptr;

    QLabel* lblStatus = nullptr;
    QProgressBar* ReviewProgressBar = nullptr;
    QPushButton* CancelBtn = nullptr;
    QTableView* PlayerTable = nullptr;
    LineGraph* ReviewGraph = nullptr;
    QLabel* lblDecisions = nullptr;
    QTableView* DecisionTable = nullptr;
    QTableWidget* CardTable = nullptr;
    QPushButton* CloseBtn = nullptr;
};

} // namespace fivaro

#include <QAction>
#include <QPushButton>
#include <QTabBar>

#include "app/Dice.h"
#include "base/Labels.h"
#include "base/Look.h"
#include "base/MessageBoxes.h"
#include "game/PlayerTabs.h"
#include "scorecard/ScorecardPanel.h"

namespace fivaro {
namespace {

const QString NotYourCardText = "You aren't on your scorecard!  Please select your own card "
                                "before trying to score your roll.";
const QString NotRolledText =
    "You haven't even rolled yet!  You can't score until you roll the dice!";
const QString AlreadyScoredText = "You have already scored a roll in this position.";
const QString SatisfiedText = "Are you satisfied with your scoring choice?";

} // namespace

void TfrmFivaro::ScoreBtnClick(ScoreCellLabel* cell) {
    // An entry never interleaves with a roll or happens between games.
    if (rolling_ || currentPlayer_ < 0)
        return;

    // Whose card is on view is decided by the tab itself: captions carry
    // running totals, so two players' captions can read alike.
    if (players_->Bar().currentIndex() != currentPlayer_) {
        services_.boxes.Information(NotYourCardText);
        return;
    }
    if (RollCount == 0) {
        services_.boxes.Information(NotRolledText);
        return;
    }
    if (!cell->text().isEmpty()) {
        services_.boxes.Information(AlreadyScoredText);
        return;
    }

    cell->SetTransparent(false);
    SaveUndoSnapshot();
    ScoreChosenCell();
    cell->SetTransparent(true);
    TPlayerScores& card = players_->Card(currentPlayer_);
    ShowCard(card);
    repaint();
    HideDice();
    ClearScoringSuggestions();
    DeselectAllDice();
    menu_.Undo1->setEnabled(true);

    if (players_->Count() > 1) {
        if (!services_.boxes.Confirm(SatisfiedText)) {
            RestoreUndoSnapshot();
            return;
        }
        menu_.Undo1->setEnabled(false);
    }
    EndTurn();
}

void TfrmFivaro::ScoreChosenCell() {
    TPlayerScores& card = players_->Card(currentPlayer_);
    const DiceFaces dice = DiceValues();
    for (ScoreCellLabel* cell : pnlScoreCard->Cells()) {
        if (cell->Transparent())
            continue;
        const Category category = cell->CellCategory();
        const Column column = cell->CellColumn();
        if (category != Category::Fivaro)
            SetTextColor(*cell, look::clBlack);
        const int score = CategoryScore(category, dice);
        cell->SetScoreText(QString::number(score));
        card.Score(category, column) = static_cast<std::int16_t>(score);
        if (std::int16_t* mark = card.Mark(category, column);
            mark && score != 0 && IsBonusFivaro(card, dice)) {
            SetTextColor(*cell, look::clRed);
            *mark = Marked;
        }
    }
}

void TfrmFivaro::SaveUndoSnapshot() {
    UndoSnapshot = players_->Card(currentPlayer_);
    UndoRollCount = RollCount;
    undoCaption_ = players_->Caption(currentPlayer_);
}

void TfrmFivaro::RestoreUndoSnapshot() {
    players_->Card(currentPlayer_) = UndoSnapshot;
    RollCount = UndoRollCount;
    UpdateRollButton();
    ShowCard(players_->Card(players_->Bar().currentIndex()));

    // With one player the turn has already passed back to the same player and
    // the caption shows the total of the entry taken back: show it as it was.
    players_->SetCaption(currentPlayer_, undoCaption_);
    txtCurrentPlayer->setText(undoCaption_);
    ShowDice();
}

void TfrmFivaro::Undo1Click() {
    if (!menu_.Undo1->isEnabled() || rolling_ || currentPlayer_ < 0)
        return;
    RestoreUndoSnapshot();
    menu_.Undo1->setEnabled(false);
}

} // namespace fivaro

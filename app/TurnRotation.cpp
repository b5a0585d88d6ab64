#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include "app/Dice.h"
#include "game/PlayerTabs.h"
#include "scorecard/ScorecardPanel.h"

namespace fivaro {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

} // namespace

void TfrmFivaro::ShowCard(TPlayerScores& card) { pnlScoreCard->ShowCard(card); }

// Runs after the selection has moved; the change is never refused.
void TfrmFivaro::tsPlayersChange(int index) {
    if (index >= 0 && index < players_->Count())
        ShowCard(players_->Card(index));
    // Repaint at once rather than running pending input: a queued click must
    // not be handled in the middle of starting a game or passing the turn.
    pnlScoreCard->repaint();
    ClearScoringSuggestions();
}

void TfrmFivaro::ResetCards() {
    for (int i = 0; i < players_->Count(); ++i) {
        ClearScores(players_->Card(i));
        players_->SetCaption(i, FromUtf8(players_->Card(i).Name));
    }
    txtCurrentPlayer->clear();
    txtNextUp->clear();
    // The tab bar always keeps one tab selected; no game is going on until
    // StartGame names the current player again.
    currentPlayer_ = -1;
}

void TfrmFivaro::StartGame() {
    players_->Bar().setCurrentIndex(0);
    // Selecting the tab that is already selected raises no change, so the
    // first card is shown by ShowCurrentPlayer below in every case.
    lblNextUp->setVisible(players_->Count() > 1);
    RollBtn->setEnabled(true);
    menu_.Undo1->setEnabled(false);
    currentPlayer_ = 0;
    ShowCurrentPlayer();
}

void TfrmFivaro::ShowCurrentPlayer() {
    const int selected = players_->Bar().currentIndex();
    txtCurrentPlayer->setText(players_->Caption(selected));
    if (!lblNextUp->isHidden())
        txtNextUp->setText(players_->Caption((selected + 1) % players_->Count()));
    ShowCard(players_->Card(selected));
}

void TfrmFivaro::EndTurn() {
    const int selected = currentPlayer_;
    const TPlayerScores& card = players_->Card(selected);
    // One arg() call for both: a name may itself contain "%1" or "%2".
    players_->SetCaption(
        selected, QString("%1 (%2)").arg(FromUtf8(card.Name), QString::number(card.TotalScore)));

    if (selected == players_->Count() - 1 && CheckEndOfGame())
        return;

    currentPlayer_ = (selected + 1) % players_->Count();
    players_->Bar().setCurrentIndex(currentPlayer_);
    ShowCurrentPlayer();
    RollBtn->setEnabled(true);
    RollCount = 0;
    UpdateRollButton();
}

} // namespace fivaro

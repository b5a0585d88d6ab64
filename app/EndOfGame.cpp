/*
 * Finishes a game: finds the best total, shows the winner or the tied players, records the high
 * scores and offers another game. A new game either starts at once with the same players or clears
 * them and goes back to player entry.
 */
#include <QAction>
#include <QDate>
#include <QPushButton>

#include "app/Dice.h"
#include "base/MessageBoxes.h"
#include "base/ModalRunner.h"
#include "game/PlayerTabs.h"
#include "game/Tie.h"
#include "game/Winner.h"
#include "rules/GameResult.h"
#include "storage/HighScoreTable.h"

namespace fivaro {
namespace {

const QString PlayAgainText = "Would you like to play again?";
const QString SamePlayersText = "Do you want to play with the same players?";

} // namespace

// Looks only at the current player's card, so currentPlayer_ must still be a valid index. True
// means the game was over and its end has been dealt with here, including the new game or the
// closing.
bool TfrmFivaro::CheckEndOfGame() {
    if (!players_->Card(currentPlayer_).IsFull())
        return false;

    std::vector<std::int16_t> totals;
    for (int i = 0; i < players_->Count(); ++i)
        totals.push_back(players_->Card(i).TotalScore);
    const GameResult result = FindGameResult(totals);
    const TPlayerScores& leader = players_->Card(static_cast<int>(result.leader));

    if (result.tied.empty()) {
        TfrmWinner dialog(QString::fromStdString(leader.Name), leader.TotalScore, this);
        services_.dialogs.Run(dialog);
    } else {
        // The tied list does not include the leader, who is put in front: with leader 1 and tied
        // {2}, cards 1 and 2 are named.
        std::vector<std::string> names{leader.Name};
        for (std::size_t tied : result.tied)
            names.push_back(players_->Card(static_cast<int>(tied)).Name);
        TfrmTie dialog(QString::fromStdString(JoinTiedNames(names)), leader.TotalScore, this);
        services_.dialogs.Run(dialog);
    }

    // The game is over whatever follows: no more rolls on its cards, and no
    // entry of it to take back.
    currentPlayer_ = -1;
    RollBtn->setEnabled(false);
    menu_.Undo1->setEnabled(false);

    // A value here is an error text. It is shown, and the question about another game is skipped.
    if (auto error = UpdateHighScores()) {
        services_.boxes.Error(*error);
        return true;
    }
    if (services_.boxes.AskInformation(PlayAgainText))
        NewGame();
    else
        close();
    return true;
}

std::optional<QString> TfrmFivaro::UpdateHighScores() {
    std::vector<PlayerFinal> finals;
    for (int i = 0; i < players_->Count(); ++i)
        finals.push_back({players_->Card(i).Name, players_->Card(i).TotalScore});
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    return fivaro::UpdateHighScores(services_.settings, finals, QDate::currentDate());
}

void TfrmFivaro::NewGame() {
    ResetCards();
    const bool samePlayers = services_.boxes.Confirm(SamePlayersText);
    RollCount = 0;
    UpdateRollButton();
    if (samePlayers) {
        PlayerEntryPending = false;
        StartGame();
        return;
    }
    // The flag is set and the old players are removed before FormActivate begins the entry.
    PlayerEntryPending = true;
    players_->Clear();
    FormActivate();
}

} // namespace fivaro

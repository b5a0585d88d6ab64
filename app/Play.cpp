// The game's input as the window forwards it, and the windows the game asks
// the window to open.
#include <QDate>
#include <QPushButton>

#include "app/Dice.h"
#include "base/Bidi.h"
#include "game/Game.h"
#include "game/Newgame.h"
#include "game/Tie.h"
#include "game/Winner.h"
#include "scorecard/ScoreCellLabel.h"
#include "storage/HighScoreTable.h"

namespace fivaro {

void TfrmFivaro::RollBtnClick() {
    // The button is disabled while the dice roll, which sends the focus on to
    // the tab strip; a player rolling from the keyboard gets it back.
    rollFromButton_ = RollBtn->hasFocus();
    game_->Roll();
}

void TfrmFivaro::ScoreBtnClick(ScoreCellLabel* cell) {
    game_->Enter(cell->CellCategory(), cell->CellColumn());
}

void TfrmFivaro::Undo1Click() {
    game_->Undo();
}

// Runs after the selection has moved; the game puts it back where it refuses.
void TfrmFivaro::tsPlayersChange(int index) {
    game_->ViewCard(index);
}

bool TfrmFivaro::EnterPlayers(int seats) {
    TfrmNewGame dialog(game_->Players(), game_->Ask(), this, seats);
    return services_.dialogs.Run(dialog) == QDialog::Accepted;
}

void TfrmFivaro::ShowWinner(const QString& name, std::int16_t score) {
    TfrmWinner dialog(name, score, this);
    services_.dialogs.Run(dialog);
}

void TfrmFivaro::ShowTie(const QStringList& names, std::int16_t score) {
    std::vector<std::string> isolated;
    for (const QString& name : names)
        isolated.push_back(IsolatedName(name).toStdString());
    TfrmTie dialog(isolated, score, this);
    services_.dialogs.Run(dialog);
}

std::optional<QString> TfrmFivaro::RecordHighScores(const std::vector<PlayerFinal>& finals) {
    return UpdateHighScores(services_.settings, finals, QDate::currentDate());
}

void TfrmFivaro::Quit() {
    close();
}

} // namespace fivaro

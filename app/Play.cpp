// The game's input as the window forwards it, and the windows the game asks
// the window to open.
#include <QDate>
#include <QPushButton>

#include <memory>
#include <optional>
#include <utility>

#include "app/About.h"
#include "app/Dice.h"
#include "app/HelpViewer.h"
#include "base/Bidi.h"
#include "game/Game.h"
#include "game/Newgame.h"
#include "game/Opponents.h"
#include "game/Tie.h"
#include "game/Winner.h"
#include "review/Review.h"
#include "scorecard/ScoreCellLabel.h"
#include "stats/Statistics.h"
#include "storage/HighScoreTable.h"
#include "storage/Top10.h"

namespace fivaro {
namespace {

const QString HelpFileName = "FIVARO.HLP";
const QString HelpTopic = "Contents";

} // namespace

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

// The dialog starts from the current choice. A cancelled dialog gives nullopt, which the caller
// can tell apart from a choice accepted unchanged.
std::optional<OpponentsChoice> TfrmFivaro::ChooseOpponents(const OpponentsChoice& current) {
    TfrmOpponents dialog(current.count, current.strength, this);
    if (services_.dialogs.Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return OpponentsChoice{dialog.Opponents(), dialog.ChosenStrength()};
}

void TfrmFivaro::ShowHighScores() {
    TfrmTop10 dialog(services_.settings, game_->Ask(), this);
    services_.dialogs.Run(dialog);
}

// The source is kept and called anew each time the statistics or the review are opened, so games
// finished in the meantime are included. It must be set before either is opened, since calling an
// empty std::function throws.
void TfrmFivaro::SetFinishedGames(std::function<std::vector<FinishedGame>()> source) {
    finishedGames_ = std::move(source);
}

void TfrmFivaro::SetRecordedGames(std::function<std::optional<RecordedGame>(qint64)> source) {
    recordedGame_ = std::move(source);
}

void TfrmFivaro::ShowStatistics() {
    TfrmStatistics dialog(finishedGames_(), this);
    // The callback holds a reference to the dialog, which lives on this stack frame until Run
    // returns. Passing the dialog on makes it the parent of the review, so the review opens over
    // the statistics and not over the main window.
    dialog.SetReview([this, &dialog](qint64 id) { ReviewGame(id, dialog); });
    services_.dialogs.Run(dialog);
}

bool TfrmFivaro::ShowReview() {
    const std::vector<FinishedGame> games = finishedGames_();
    if (games.empty())
        return false;
    // Takes the last game in the list, so the order in which the source delivers the games decides
    // which one is shown.
    ReviewGame(games.back().id, *this);
    return true;
}

void TfrmFivaro::ReviewGame(qint64 id, QWidget& over) {
    const std::optional<RecordedGame> game = recordedGame_(id);
    // An id without a record opens nothing and gives no message.
    if (!game)
        return;
    TfrmReview dialog(*game, game_->CheckedMode() == ModeChecked::RollSelected, &over);
    services_.dialogs.Run(dialog);
}

void TfrmFivaro::ShowAbout() {
    TfrmAbout about(this);
    services_.dialogs.Run(about);
}

// The viewer is created and placed on the first call only, so a later call leaves it where the
// player has moved it. The file is searched for and read again every time. The result is the error
// text to show, or nullopt on success; after a failure the window is neither shown nor raised.
std::optional<QString> TfrmFivaro::ShowHelp() {
    if (!helpViewer_) {
        helpViewer_ = std::make_unique<HelpViewer>();
        helpViewer_->PlaceBeside(*this);
    }
    const QString path = HelpViewer::FindHelpFile(HelpFileName);
    if (path.isEmpty() || !helpViewer_->Open(path, HelpTopic))
        return HelpViewer::OpenErrorText(HelpFileName);
    helpViewer_->show();
    // Showing a window that is already visible does not bring it forward, so it is also raised and
    // given the focus.
    helpViewer_->raise();
    helpViewer_->activateWindow();
    return std::nullopt;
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

// Goes through the window's close event, as closing it from the title bar does, so whatever
// handles that event also runs here.
void TfrmFivaro::Quit() {
    close();
}

} // namespace fivaro

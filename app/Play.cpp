// The game's input as the window forwards it, and the questions and messages
// the window shows around it.
#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QPushButton>
#include <QtGlobal>

#include "app/Dice.h"
#include "base/Bidi.h"
#include "base/MessageBoxes.h"
#include "base/ModalRunner.h"
#include "game/Game.h"
#include "game/Tie.h"
#include "game/Winner.h"
#include "scorecard/ScoreCellLabel.h"
#include "storage/HighScoreTable.h"

namespace fivaro {
namespace {

constexpr char NoDiceSelectedText[] = QT_TRANSLATE_NOOP(
    "fivaro::TfrmFivaro",
    "You cannot roll the dice because there are no dice selected and you have chosen to ROLL "
    "selected dice.  If you prefer to KEEP selected dice, select \"KEEP selected dice\" on the "
    "Options menu!");
constexpr char AllDiceSelectedText[] = QT_TRANSLATE_NOOP(
    "fivaro::TfrmFivaro",
    "You cannot roll the dice because they are all selected and you have chosen to KEEP selected "
    "dice.  If you prefer to ROLL selected dice, choose \"ROLL selected dice\" on the Options "
    "menu!");
constexpr char NotYourCardText[] = QT_TRANSLATE_NOOP(
    "fivaro::TfrmFivaro", "You aren't on your scorecard!  Please select your own card "
                          "before trying to score your roll.");
constexpr char NotRolledText[] = QT_TRANSLATE_NOOP(
    "fivaro::TfrmFivaro", "You haven't even rolled yet!  You can't score until you roll the dice!");
constexpr char AlreadyScoredText[] =
    QT_TRANSLATE_NOOP("fivaro::TfrmFivaro", "You have already scored a roll in this position.");
constexpr char SatisfiedText[] =
    QT_TRANSLATE_NOOP("fivaro::TfrmFivaro", "Are you satisfied with your scoring choice?");
constexpr char PlayAgainText[] =
    QT_TRANSLATE_NOOP("fivaro::TfrmFivaro", "Would you like to play again?");
constexpr char SamePlayersText[] =
    QT_TRANSLATE_NOOP("fivaro::TfrmFivaro", "Do you want to play with the same players?");

// Marks the window as rolling for as long as a roll runs, however it ends.
class RollingScope {
public:
    explicit RollingScope(bool& rolling) : rolling_(rolling) { rolling_ = true; }
    ~RollingScope() { rolling_ = false; }
    RollingScope(const RollingScope&) = delete;
    RollingScope& operator=(const RollingScope&) = delete;

private:
    bool& rolling_;
};

} // namespace

void TfrmFivaro::RollBtnClick() {
    if (!game_->Dice().CanRoll() || rolling_)
        return;
    RollingScope scope(rolling_);
    // The button is disabled while the dice roll, which sends the focus on to
    // the tab strip; a player rolling from the keyboard gets it back.
    const bool hadFocus = RollBtn->hasFocus();
    switch (game_->StartRoll()) {
    case RollRefusal::NoDiceSelected:
        services_.boxes.Information(tr(NoDiceSelectedText));
        break;
    case RollRefusal::AllDiceSelected:
        services_.boxes.Information(tr(AllDiceSelectedText));
        break;
    case RollRefusal::None:
        break;
    }
    game_->FinishRoll();
    if (hadFocus && RollBtn->isEnabled())
        RollBtn->setFocus();
    QCoreApplication::processEvents();
    if (menu_.Scoringsuggestions1->isChecked())
        game_->ShowScoringSuggestions();

    if (closeAfterRoll_) {
        closeAfterRoll_ = false;
        rolling_ = false;
        close();
    }
}

void TfrmFivaro::ScoreBtnClick(ScoreCellLabel* cell) {
    // An entry never interleaves with a roll or happens between games.
    if (rolling_ || !game_->Running())
        return;
    switch (game_->Enter(cell->CellCategory(), cell->CellColumn())) {
    case EntryRefusal::NotYourCard:
        services_.boxes.Information(tr(NotYourCardText));
        return;
    case EntryRefusal::NotRolled:
        services_.boxes.Information(tr(NotRolledText));
        return;
    case EntryRefusal::AlreadyScored:
        services_.boxes.Information(tr(AlreadyScoredText));
        return;
    case EntryRefusal::None:
        break;
    }
    if (game_->AsksConfirmation()) {
        if (!services_.boxes.Confirm(tr(SatisfiedText))) {
            game_->TakeBackEntry();
            return;
        }
        game_->ConfirmEntry();
    }
    if (game_->EndTurn() == TurnEnd::GameOver)
        CheckEndOfGame();
}

void TfrmFivaro::Undo1Click() {
    if (rolling_)
        return;
    game_->Undo();
}

// Runs after the selection has moved; the change is never refused.
void TfrmFivaro::tsPlayersChange(int index) {
    game_->ViewCard(index);
}

void TfrmFivaro::StartGame() {
    game_->StartGame();
}

void TfrmFivaro::CheckEndOfGame() {
    const PlayerList& players = game_->Players();
    const GameResult result = game_->Result();
    const TPlayerScores& leader = players.Card(static_cast<int>(result.leader));

    if (result.tied.empty()) {
        TfrmWinner dialog(QString::fromStdString(leader.Name), leader.TotalScore, this);
        services_.dialogs.Run(dialog);
    } else {
        const auto isolated = [](const std::string& name) {
            return IsolatedName(QString::fromStdString(name)).toStdString();
        };
        std::vector<std::string> names{isolated(leader.Name)};
        for (std::size_t tied : result.tied)
            names.push_back(isolated(players.Card(static_cast<int>(tied)).Name));
        TfrmTie dialog(names, leader.TotalScore, this);
        services_.dialogs.Run(dialog);
    }

    if (auto error = UpdateHighScores()) {
        services_.boxes.Error(*error);
        return;
    }
    if (services_.boxes.AskInformation(tr(PlayAgainText)))
        NewGame();
    else
        close();
}

std::optional<QString> TfrmFivaro::UpdateHighScores() {
    const PlayerList& players = game_->Players();
    std::vector<PlayerFinal> finals;
    for (int i = 0; i < players.Count(); ++i)
        finals.push_back({players.Card(i).Name, players.Card(i).TotalScore});
    return fivaro::UpdateHighScores(services_.settings, finals, QDate::currentDate());
}

void TfrmFivaro::NewGame() {
    game_->ResetCards();
    const bool samePlayers = services_.boxes.Confirm(tr(SamePlayersText));
    PlayerEntryPending = !samePlayers;
    game_->NewGame(samePlayers);
    if (!samePlayers)
        FormActivate();
}

} // namespace fivaro

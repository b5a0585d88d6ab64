#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

#include "dice/Rolling.h"
#include "expert/ComputerPlayers.h"
#include "expert/ExpertPlayer.h"
#include "game/GameHost.h"
#include "game/GameLog.h"
#include "game/GamePhase.h"
#include "game/PlayerList.h"
#include "game/Questions.h"
#include "options/Options.h"
#include "rules/GameResult.h"
#include "rules/Totals.h"
#include "scorecard/Scoring.h"
#include "scorecard/Suggestions.h"

namespace fivaro {

// A game from the players' names to the question about the next one: the
// players and their cards, whose turn it is and whose card is on view, the
// dice, the entries with their one level of undo, the suggestions and the
// options, and the phase that decides what input the game takes now.
//
// Every input comes in through one of the operations below, whoever sends
// it: a click, a key, a screen reader's action, a call queued while a box is
// open. Each operation checks the phase itself and does nothing where the
// phase forbids it, and nothing at all is taken while a box or dialog of the
// game is open. The game asks its questions and shows its messages through
// Ask() and its windows through the host; it holds no widgets.
class Game : public QObject {
    Q_OBJECT
public:
    Game(DiceTable& dice, FaceGenerator& faces, MessageBoxes& boxes, ModalRunner& dialogs,
         GameHost& host);

    PlayerList& Players() { return players_; }
    const PlayerList& Players() const { return players_; }
    const Rolling& Dice() const { return rolling_; }
    // Every box and dialog of the game, the window's own included, goes through here.
    Questions& Ask() { return questions_; }

    Phase CurrentPhase() const { return phase_; }
    // Whether the game takes this input now from this sender. The moves of a
    // turn (a roll, a mark, an entry) are taken only from whoever plays it.
    bool Allows(Input input, Sender sender = Sender::Person) const;
    // The player whose turn it is, -1 between games.
    int CurrentPlayer() const { return current_; }
    int CardOnView() const { return onView_; }
    bool CanUndo() const { return scoring_.CanUndo(); }
    // Whether File > Continue Last Game takes up a game cut short now: one
    // waits in the log, and no game is under way with an entry standing.
    bool CanContinueGame() const;
    // Whether the next activation of the window asks for the players.
    bool PlayerEntryPending() const { return playerEntryPending_; }

    // Whether an on/off option is on; false for an option of more values.
    bool OptionOn(Option option) const;
    bool SuggestionsOn() const { return options_.suggestions; }
    ModeChecked CheckedMode() const { return options_.selection; }
    bool QuickRoll() const { return options_.quickRoll; }
    // How many computer players join every new game after the people, and how well they play.
    int ComputerOpponents() const { return options_.computerOpponents; }
    Strength ComputerStrength() const { return options_.computerStrength; }

    // At the window's creation: the hidden dice get the faces the first roll
    // starts from, and the Roll button offers it.
    void PrepareDice();
    // The start-up sequence: the options are read afresh, the players entered
    // and the first player's turn begins; or the program ends.
    void ChoosePlayers();
    // A press of the Roll button.
    void Roll(Sender sender = Sender::Person);
    void ToggleDie(int die, Sender sender = Sender::Person);
    // An entry of the dice in a cell of the card on view, confirmed where a
    // person has made it in a game of several players; then the turn passes,
    // and after the last entry the game ends.
    void Enter(Category category, Column column, Sender sender = Sender::Person);
    void Undo();
    // A tab was selected: that card is shown and the suggestions cleared.
    void ViewCard(int index, Sender sender = Sender::Person);
    // File > New Game: the game in progress is given up.
    void NewGame();
    // File > Continue Last Game: the last game cut short is taken up again
    // at the start of its turn in progress, with its players and options.
    void ContinueGame();
    // What the expert would do now.
    void Hint();
    // Where the game tells what happens in it from now on; nothing is kept
    // without one. The log outlives the game.
    void SetLog(GameLog& log);

    // The option commands; each stores its option at once.
    void ChooseRollSelected(bool rollSelected);
    // The check item of an on/off option: the option is turned the other way.
    void ToggleOption(Option option);
    // Options > Computer Opponents: the dialog, and the choice stored at once.
    void ChooseComputerOpponents();
    // The choice of that dialog. The strength is in force at once, for the
    // computers playing too; the number from the next new players.
    void SetComputerOpponents(int count, Strength strength);

    // The commands that open a window of their own and change nothing of the game.
    void ShowHighScores();
    void ShowStatistics();
    // File > Game Review: the last finished game reviewed, or a box saying
    // there is none yet.
    void ShowReview();
    void ShowAbout();
    void ShowHelp();
    // File > Exit: the program ends once the player has confirmed it.
    void Exit();

    // The window is to close: true when it may now. A roll runs to its end
    // first and the window closes then; while a box is open it stays, but for
    // the result of a finished game: closing that ends the program as EndNow.
    bool RequestClose();
    // Whatever stands open, the people's totals of a finished game not yet
    // in the high-score table are merged into it now, once; the game goes on
    // as it was. A refused write is not shown.
    void RecordFinishedGameNow();
    // The program ends now, whatever stands open: the finished game's totals
    // are recorded first, as above; from then on the game takes no input, and
    // what is still running of a game's end asks nothing more.
    void EndNow();

signals:
    void RollButtonChanged(int roll, bool enabled);
    void UndoAvailableChanged(bool available);
    void OptionsChanged();
    // The game selected a player's tab; the player's own choice comes in through ViewCard.
    void TabSelected(int index);
    // The card on view has changed, or another card is on view: show it.
    void CardShown(int index, const fivaro::CardTotals& totals);
    // The current and the next player, as the panel names them; the next is
    // empty with one player.
    void CurrentPlayerChanged(const QString& current, const QString& next);
    // A roll has ended, before its last pending input runs.
    void RollEnded();
    // An entry has ended a turn and the next one begins, in a one-player game
    // for the same player.
    void TurnPassed();
    // A computer player has entered its roll: the cell and what it scored there.
    void ComputerEntered(int player, fivaro::Category category, fivaro::Column column, int score);
    // A person's entry stands (confirmed where the game asks): the cell, what
    // it scored there and the card's new total.
    void PersonEntered(fivaro::Category category, fivaro::Column column, int score, int total);
    // An undo has emptied this cell again and shown the dice as they were.
    void Undone(fivaro::Category category, fivaro::Column column);
    // The first player's turn of a game has begun.
    void GameStarted();
    void SuggestionsChanged(const fivaro::Suggested& suggested);
    void ContinueAvailableChanged(bool available);

private:
    void ApplyOptions(const Options& options);
    void PutInForce(Option option);
    void WriteOptions(const std::vector<Option>& which);
    void AddComputers();
    void SeatComputersAgain();
    void BeginNewGame();
    void StartGame(int first);
    void UpdateContinue();
    // Whether the entry just made is the game's last.
    bool LastEntryMade() const;
    void BeginTurn();
    void SelectTab(int index);
    void ShowCurrentPlayer();
    void ShowCardOnView();
    void ShowScoringSuggestions();
    void ClearScoringSuggestions();
    const Scoring::Snapshot& RestoreUndoSnapshot();
    void EndTurn();
    void FinishGame();
    // Merges the people's final totals into the high-score table, once a game.
    std::optional<QString> RecordHighScores();
    void ResetCards();
    // Who won or tied; meaningful once the last entry is made.
    GameResult Result() const;
    // What the expert would do now; only after a roll of a game in progress.
    ExpertAdvice Advice() const;

    PlayerList players_;
    Rolling rolling_;
    Scoring scoring_;
    Questions questions_;
    GameHost& host_;
    GameLog unlogged_;
    GameLog* log_ = &unlogged_;
    Phase phase_ = Phase::NoGame;
    int current_ = -1;
    int onView_ = 0;
    bool playerEntryPending_ = true;
    // Until the file is read at the start, the menu offers the suggestions on.
    Options options_{.suggestions = true};
    bool closeAfterRoll_ = false;
    // From the last entry until the high-score table has been given the totals.
    bool highScoresPending_ = false;
    bool resultShown_ = false;
    bool ending_ = false;
};

} // namespace fivaro

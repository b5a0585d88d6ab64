#pragma once

#include <QObject>
#include <QString>

#include <vector>

#include "dice/Rolling.h"
#include "expert/ExpertPlayer.h"
#include "game/PlayerList.h"
#include "rules/GameResult.h"
#include "rules/Totals.h"
#include "scorecard/Scoring.h"
#include "scorecard/Suggestions.h"

namespace fivaro {

// How a turn ended.
enum class TurnEnd { NextPlayer, GameOver };

// A game from the first roll to the last entry: the players and their cards,
// whose turn it is and whose card is on view, the dice, the entries with their
// one level of undo, and the suggestions. It holds no widgets: the window
// forwards the player's input and shows what the signals report.
class Game : public QObject {
    Q_OBJECT
public:
    Game(DiceTable& dice, FaceGenerator& faces);

    PlayerList& Players() { return players_; }
    const PlayerList& Players() const { return players_; }
    Rolling& Dice() { return rolling_; }
    const Rolling& Dice() const { return rolling_; }

    // Whether a game is going on: from StartGame to its last entry.
    bool Running() const { return current_ >= 0; }
    // The player whose turn it is, -1 between games.
    int CurrentPlayer() const { return current_; }
    int CardOnView() const { return onView_; }
    bool CanUndo() const { return scoring_.CanUndo(); }

    // The player on the first tab begins; nothing of an earlier game can be taken back.
    void StartGame();
    // The player selected a tab: that card is shown and the suggestions cleared.
    void ViewCard(int index);

    // A press of the Roll button, in two halves around what the window shows:
    // a roll withdraws the undo of the last entry.
    RollRefusal StartRoll();
    void FinishRoll();
    void ToggleDie(int die) { rolling_.ToggleDie(die); }

    // An entry of the dice in a cell of the card on view. When it is
    // accepted the card shows it, the dice are hidden and unmarked, the
    // suggestions cleared and the entry may be taken back.
    EntryRefusal Enter(Category category, Column column);
    // With several players an entry is confirmed before the turn passes.
    bool AsksConfirmation() const { return players_.Count() > 1; }
    void ConfirmEntry();
    // The answer No to the confirmation, and the Undo command.
    void TakeBackEntry();
    void Undo();

    // The turn passes to the next player, or the game is over after the last
    // player's last entry.
    TurnEnd EndTurn();
    // Who won or tied; meaningful once EndTurn has said the game is over.
    GameResult Result() const;

    // Empties every card and ends the game in progress.
    void ResetCards();
    // After ResetCards: the next game begins with the same players, or the
    // list is emptied for new ones and StartGame waits for them.
    void NewGame(bool samePlayers);

    // What the expert would do now; only after a roll of a game in progress.
    ExpertAdvice Advice() const;

    // The names of the categories worth entering the dice in turn red; or
    // black again.
    void ShowScoringSuggestions();
    void ClearScoringSuggestions();

signals:
    void RollButtonChanged(int roll, bool enabled);
    void UndoAvailableChanged(bool available);
    // The game selected a player's tab; the player's own choice comes in through ViewCard.
    void TabSelected(int index);
    // The card on view has changed, or another card is on view: show it.
    void CardShown(int index, const fivaro::CardTotals& totals);
    // The current and the next player, as the panel names them; the next is
    // empty with one player.
    void CurrentPlayerChanged(const QString& current, const QString& next);
    // An entry has ended a turn and the next one begins, in a one-player game
    // for the same player.
    void TurnPassed();
    // The first player's turn of a game has begun.
    void GameStarted();
    void SuggestionsChanged(const fivaro::Suggested& suggested);

private:
    void SelectTab(int index);
    void ShowCurrentPlayer();
    void ShowCardOnView();
    void RestoreUndoSnapshot();

    PlayerList players_;
    Rolling rolling_;
    Scoring scoring_;
    int current_ = -1;
    int onView_ = 0;
};

} // namespace fivaro

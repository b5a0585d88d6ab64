#include "game/Game.h"

#include "rules/Totals.h"

namespace fivaro {

Game::Game(DiceTable& dice, FaceGenerator& faces) : rolling_(dice, faces) {
    connect(&rolling_, &Rolling::RollButtonChanged, this, &Game::RollButtonChanged);
    connect(&scoring_, &Scoring::UndoAvailableChanged, this, &Game::UndoAvailableChanged);
}

void Game::StartGame() {
    scoring_.SetCanUndo(false);
    current_ = 0;
    SelectTab(0);
    rolling_.SetRollCount(0);
    ShowCurrentPlayer();
    emit GameStarted();
}

void Game::SelectTab(int index) {
    onView_ = index;
    emit TabSelected(index);
    ShowCardOnView();
    // Selecting the tab that is already selected clears the suggestions as
    // well: red names from the last game must not open the next one.
    ClearScoringSuggestions();
}

void Game::ViewCard(int index) {
    if (index < 0 || index >= players_.Count())
        return;
    onView_ = index;
    ShowCardOnView();
    ClearScoringSuggestions();
}

void Game::ShowCardOnView() {
    if (onView_ < players_.Count()) {
        // The totals, and so the card's TotalScore, are current whenever a card is shown.
        emit CardShown(onView_, ComputeTotals(players_.Card(onView_)));
    }
}

void Game::ShowCurrentPlayer() {
    const int count = players_.Count();
    emit CurrentPlayerChanged(players_.Caption(current_),
                              count > 1 ? players_.Caption((current_ + 1) % count) : QString());
}

RollRefusal Game::StartRoll() {
    scoring_.SetCanUndo(false);
    return rolling_.StartRoll();
}

void Game::FinishRoll() {
    rolling_.FinishRoll();
}

EntryRefusal Game::Enter(Category category, Column column) {
    if (!Running())
        return EntryRefusal::NotYourCard;
    TPlayerScores& card = players_.Card(current_);
    const EntryRefusal refusal =
        CheckEntry(onView_ == current_, rolling_.RollCount(), card, category, column);
    if (refusal != EntryRefusal::None)
        return refusal;

    scoring_.Enter(card, category, column, rolling_.DiceValues(), rolling_.RollCount(),
                   players_.Caption(current_));
    ShowCardOnView();
    rolling_.HideDice();
    ClearScoringSuggestions();
    rolling_.DeselectAllDice();
    return EntryRefusal::None;
}

void Game::ConfirmEntry() {
    scoring_.SetCanUndo(false);
}

void Game::RestoreUndoSnapshot() {
    const Scoring::Snapshot& saved = scoring_.RestoreUndoSnapshot(players_.Card(current_));
    rolling_.SetRollCount(saved.rollCount);
    ShowCardOnView();
    // With one player the turn has already passed back to the same player and
    // the caption shows the total of the entry taken back: show it as it was.
    players_.SetCaption(current_, saved.caption);
    ShowCurrentPlayer();
    rolling_.ShowDice();
}

void Game::TakeBackEntry() {
    RestoreUndoSnapshot();
}

void Game::Undo() {
    if (!scoring_.CanUndo() || !Running())
        return;
    RestoreUndoSnapshot();
    scoring_.SetCanUndo(false);
}

TurnEnd Game::EndTurn() {
    players_.ShowTotal(current_);
    if (current_ == players_.Count() - 1 && players_.Card(current_).IsFull()) {
        // The game is over whatever follows: no more rolls on its cards, and
        // no entry of it to take back.
        current_ = -1;
        rolling_.Stop();
        scoring_.SetCanUndo(false);
        return TurnEnd::GameOver;
    }
    current_ = (current_ + 1) % players_.Count();
    SelectTab(current_);
    ShowCurrentPlayer();
    rolling_.SetRollCount(0);
    emit TurnPassed();
    return TurnEnd::NextPlayer;
}

GameResult Game::Result() const {
    std::vector<std::int16_t> totals;
    for (int i = 0; i < players_.Count(); ++i)
        totals.push_back(players_.Card(i).TotalScore);
    return FindGameResult(totals);
}

void Game::ResetCards() {
    players_.ResetCards();
    // The tab bar always keeps one tab selected; no game is going on until
    // StartGame names the current player again.
    current_ = -1;
    emit CurrentPlayerChanged({}, {});
}

void Game::NewGame(bool samePlayers) {
    rolling_.SetRollCount(0);
    if (samePlayers)
        StartGame();
    else
        players_.Clear();
}

ExpertAdvice Game::Advice() const {
    return BestStep(players_.Card(current_), rolling_.DiceValues(), rolling_.RollCount());
}

void Game::ShowScoringSuggestions() {
    if (onView_ < players_.Count())
        emit SuggestionsChanged(SuggestedCategories(players_.Card(onView_), rolling_.DiceValues()));
    else
        ClearScoringSuggestions();
}

void Game::ClearScoringSuggestions() {
    emit SuggestionsChanged(Suggested{});
}

} // namespace fivaro

#include "scorecard/Scoring.h"

namespace fivaro {

EntryRefusal CheckEntry(bool ownCard, int rollCount, const TPlayerScores& card, Category category,
                        Column column) {
    if (!ownCard)
        return EntryRefusal::NotYourCard;
    if (rollCount == 0)
        return EntryRefusal::NotRolled;
    if (!card.IsEmpty(category, column))
        return EntryRefusal::AlreadyScored;
    return EntryRefusal::None;
}

void ScoreChosenCell(TPlayerScores& card, Category category, Column column, const DiceFaces& dice) {
    const int score = CategoryScore(category, dice);
    card.Score(category, column) = static_cast<std::int16_t>(score);
    // The test looks at the card with this entry in it: the entry that fills
    // the last "Fivaro!" cell is itself in "Fivaro!", which carries no mark.
    if (std::int16_t* mark = card.Mark(category, column);
        mark && score != 0 && IsBonusFivaro(card, dice))
        *mark = Marked;
}

void Scoring::Enter(TPlayerScores& card, Category category, Column column, const DiceFaces& dice,
                    int rollCount, const QString& caption) {
    UndoSnapshot = {card, rollCount, caption};
    ScoreChosenCell(card, category, column, dice);
    SetCanUndo(true);
}

const Scoring::Snapshot& Scoring::RestoreUndoSnapshot(TPlayerScores& card) {
    card = UndoSnapshot.card;
    return UndoSnapshot;
}

void Scoring::SetCanUndo(bool canUndo) {
    if (canUndo_ == canUndo)
        return;
    canUndo_ = canUndo;
    emit UndoAvailableChanged(canUndo_);
}

} // namespace fivaro

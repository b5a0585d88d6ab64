/*
 * Decides whether a roll may be entered in a cell, and writes it with one level of undo.
 */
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

void Scoring::Enter(TPlayerScores& card, Category category, Column column, const DiceFaces& dice,
                    int rollCount, const QString& caption) {
    // The copy comes first because EnterRoll changes the card; a later copy would already hold the
    // entry.
    UndoSnapshot = {card, rollCount, caption, category, column};
    EnterRoll(card, category, column, dice);
    SetCanUndo(true);
}

const Scoring::Snapshot& Scoring::RestoreUndoSnapshot(TPlayerScores& card) {
    // Leaves canUndo_ alone; the caller ends the undo with SetCanUndo(false).
    card = UndoSnapshot.card;
    return UndoSnapshot;
}

void Scoring::SetCanUndo(bool canUndo) {
    // Listeners hear only real changes.
    if (canUndo_ == canUndo)
        return;
    canUndo_ = canUndo;
    emit UndoAvailableChanged(canUndo_);
}

} // namespace fivaro

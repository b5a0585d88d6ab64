#pragma once

#include <QObject>
#include <QString>

#include "rules/CategoryScoring.h"
#include "rules/PlayerScores.h"

namespace fivaro {

// Why an entry is refused, in the order the checks are made.
enum class EntryRefusal {
    None,
    NotYourCard,   // the card on view is another player's
    NotRolled,     // no roll yet this turn
    AlreadyScored, // the cell is filled
};

// The first check an entry fails, or None.
EntryRefusal CheckEntry(bool ownCard, int rollCount, const TPlayerScores& card, Category category,
                        Column column);

// The one level of undo: the card an entry was written on as it was before,
// with the roll count and the caption of its player, and whether the entry may
// still be taken back.
class Scoring : public QObject {
    Q_OBJECT
public:
    struct Snapshot {
        TPlayerScores card;
        int rollCount = 0;
        QString caption;
        // The cell the entry went into, which an undo empties again.
        Category category = Category::Aces;
        Column column = Column::Single;
    };

    // Saves the card for undo, then writes the entry; undo becomes possible.
    void Enter(TPlayerScores& card, Category category, Column column, const DiceFaces& dice,
               int rollCount, const QString& caption);

    // Writes the saved card back into the card it was taken from and gives
    // what else it saved.
    const Snapshot& RestoreUndoSnapshot(TPlayerScores& card);

    bool CanUndo() const { return canUndo_; }
    void SetCanUndo(bool canUndo);

signals:
    void UndoAvailableChanged(bool available);

private:
    Snapshot UndoSnapshot;
    bool canUndo_ = false;
};

} // namespace fivaro

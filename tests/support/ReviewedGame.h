#pragma once

#include <QDialog>
#include <QSignalSpy>
#include <QTableView>

#include "records/RecordedGame.h"
#include "review/ReviewJob.h"
#include "tests/support/RecordedActions.h"

namespace fivaro::testing {

// Ann's one turn, five sixes thrown away in Aces, as the records would give
// it for a review.
inline RecordedGame OneTurnOfAnn(qint64 id) {
    constexpr DiceFaces sixes{6, 6, 6, 6, 6};
    return {.id = id,
            .seats = {{"Ann", {}}},
            .actions = {{.options = Options{}},
                        RolledAction(0, sixes),
                        EntryAction(0, sixes, Category::Aces, Column::Single)}};
}

// Whether the review window given has its review, waiting for it if need be.
inline bool HasItsReview(QDialog& review) {
    if (review.findChild<QTableView*>("PlayerTable")->model())
        return true;
    QSignalSpy reviewed(review.findChild<ReviewJob*>(), &ReviewJob::Reviewed);
    return reviewed.wait(60'000);
}

} // namespace fivaro::testing

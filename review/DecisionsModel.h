#pragma once

#include <QString>

#include <vector>

#include "expert/GameReview.h"
#include "review/FigureTableModel.h"

namespace fivaro {

// One player's decisions, one row each: Turn and Roll (both from 1), the
// Faces the roll left, what was Done and what the Expert would have done (in
// the Hint's words for the selection mode given), the points Lost and the
// final score Expected after the step taken. A decision that lost more than
// CostlyLoss is in bold, and a screen reader hears it called costly.
class DecisionsModel : public FigureTableModel {
    Q_OBJECT
public:
    enum Column { Turn, Roll, Faces, Done, Expert, Lost, Expected, ColumnCount };

    DecisionsModel(std::vector<ReviewedDecision> decisions, bool rollSelected,
                   QObject* parent = nullptr);

    const ReviewedDecision& Decision(int row) const {
        return decisions_[static_cast<std::size_t>(row)];
    }
    static bool Costly(const ReviewedDecision& decision) { return decision.lost > CostlyLoss; }

private:
    QString Shown(int row, int column) const override;
    QString Spoken(int row, int column) const override;
    bool Words(int column) const override { return column == Done || column == Expert; }
    QVariant Other(int row, int column, int role) const override;

    std::vector<ReviewedDecision> decisions_;
    bool rollSelected_;
};

} // namespace fivaro

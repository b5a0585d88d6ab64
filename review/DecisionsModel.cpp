/*
 * Gives the figure table its text, speech and fonts for one player's decisions. The base class
 * picks the method by role; Spoken wraps what Shown returns in words, so the two cannot differ in
 * their figures.
 */
#include "review/DecisionsModel.h"

#include <QFont>
#include <QStringList>

#include <utility>

#include "game/Hint.h"
#include "review/ReviewNumbers.h"

namespace fivaro {

// The base is initialised before the members, so the size is read before the decisions are moved
// away.
DecisionsModel::DecisionsModel(std::vector<ReviewedDecision> decisions, bool rollSelected,
                               QObject* parent)
    : FigureTableModel({tr("Turn"), tr("Roll"), tr("Faces"), tr("Done"), tr("Expert"), tr("Lost"),
                        tr("Expected")},
                       static_cast<int>(decisions.size()), parent),
      decisions_(std::move(decisions)), rollSelected_(rollSelected) {}

QString DecisionsModel::Shown(int row, int column) const {
    const ReviewedDecision& decision = Decision(row);
    switch (column) {
    case Turn:
        // Turns are stored from 0 and shown from 1; rollsMade is a count already and is shown as
        // it is.
        return QString::number(decision.turn + 1);
    case Roll:
        return QString::number(decision.rollsMade);
    case Faces: {
        QStringList faces;
        for (int face : decision.faces)
            faces << QString::number(face);
        return faces.join(' ');
    }
    case Done:
        // The wording of a step depends on the faces and the selection mode, so both go along with
        // it.
        return StepText(decision.taken, decision.faces, rollSelected_);
    case Expert:
        return StepText(decision.best, decision.faces, rollSelected_);
    case Lost:
        return PointsText(decision.lost);
    case Expected:
        return PointsText(decision.taken.expectedFinal);
    }
    return {};
}

QString DecisionsModel::Spoken(int row, int column) const {
    const QString shown = Shown(row, column);
    switch (column) {
    case Turn:
        return tr("turn %1").arg(shown);
    case Roll:
        return tr("roll %1").arg(shown);
    case Faces:
        return tr("faces %1").arg(shown);
    case Done:
        return tr("done: %1").arg(shown);
    case Expert:
        return tr("expert: %1").arg(shown);
    case Lost:
        return Costly(Decision(row)) ? tr("lost %1, costly").arg(shown) : tr("lost %1").arg(shown);
    case Expected:
        return tr("expected final score %1").arg(shown);
    }
    return shown;
}

QVariant DecisionsModel::Other(int row, int column, int role) const {
    // Words too long for their column show whole in a tooltip.
    if (role == Qt::ToolTipRole && Words(column))
        return Shown(row, column);
    // The test looks at the row alone, so a costly decision is bold in all its columns.
    if (role != Qt::FontRole || !Costly(Decision(row)))
        return {};
    // Only the weight is set; the view's own font supplies family and size.
    QFont bold;
    bold.setBold(true);
    return bold;
}

} // namespace fivaro

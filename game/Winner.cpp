#include "game/Winner.h"

#include "base/Bidi.h"
#include "base/Look.h"
#include "game/ResultLayout.h"

namespace fivaro {

TfrmWinner::TfrmWinner(const QString& name, std::int16_t score, QWidget* parent) : QDialog(parent) {
    setObjectName("frmWinner");
    setWindowTitle(tr("Game Over"));
    // A screen reader announces the result as the dialog opens.
    const QString spoken = IsolatedName(name);
    setAccessibleName(tr("Game over: %1 won with %2").arg(spoken, QString::number(score)));
    setAccessibleDescription(
        tr("We have a winner! %1 had a score of %2.").arg(spoken, QString::number(score)));

    // A name wider than the box is cut as the tie's names are, keeping its
    // start and ending in an ellipsis.
    const QSize client(262, 160);
    LayOutResult(*this,
                 {"lblWeHaveAWinner", tr("We have a winner!"), name, name, look::TimesNewRoman(29),
                  34, "lblHadAScoreOf", tr("had a score of"), score, 4, 0},
                 client);
    setFixedSize(client);
}

} // namespace fivaro

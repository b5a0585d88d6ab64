#include "game/Winner.h"

#include "base/Look.h"
#include "game/ResultLayout.h"

namespace fivaro {

TfrmWinner::TfrmWinner(const QString& name, std::int16_t score, QWidget* parent) : QDialog(parent) {
    setObjectName("frmWinner");
    setWindowTitle(tr("Game Over"));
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

#include "game/Winner.h"

#include <QFontMetrics>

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

    // A name may be far wider than the label; cut off while centred it would
    // lose both ends, so it keeps its start and ends in an ellipsis instead.
    const QFont nameFont = look::TimesNewRoman(29);
    const QString shown = QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, ResultLabelWidth);
    const QSize client(262, 160);
    LayOutResult(*this,
                 {"lblWeHaveAWinner", tr("We have a winner!"), shown, name, nameFont, 34,
                  "lblHadAScoreOf", tr("had a score of"), score, 4, 0},
                 client);
    setFixedSize(client);
}

} // namespace fivaro

#include "game/Tie.h"

#include "base/Look.h"
#include "game/ResultLayout.h"
#include "rules/GameResult.h"

namespace fivaro {
namespace {

constexpr int WindowWidth = 335;
constexpr int WindowHeight = 239;
constexpr int NamesHeight = 83;
} // namespace

TfrmTie::TfrmTie(const QString& names, std::int16_t score, QWidget* parent) : QDialog(parent) {
    setObjectName("frmTie");
    setWindowTitle(tr("Game Over"));
    // A screen reader announces the result as the dialog opens.
    setAccessibleName(tr("Game over: %1 tied with %2").arg(names, QString::number(score)));
    setAccessibleDescription(
        tr("We have a tie! %1 each had a score of %2.").arg(names, QString::number(score)));

    LayOutResult(*this,
                 {"Label1", tr("We have a tie!"), names, look::TimesNewRoman(19), NamesHeight,
                  "Label2", tr("each had a score of"), score, 6, 4},
                 {WindowWidth, WindowHeight});
}

QString TfrmTie::JoinNames(const std::vector<std::string>& names) {
    return QString::fromStdString(
        JoinTiedNames(names, tr(", ").toStdString(), tr(" and ").toStdString()));
}

} // namespace fivaro

#include "game/Tie.h"

#include <QFontMetrics>

#include <algorithm>

#include "base/FittedCaption.h"
#include "base/Look.h"
#include "game/ResultLayout.h"
#include "rules/GameResult.h"

namespace fivaro {
namespace {

constexpr int WindowWidth = 335;
constexpr int WindowHeight = 239;
constexpr int NamesHeight = 83;

// A name is cut to its share of the box, so that every tied player keeps
// some letters where the names together need more room than the box has.
QString ShortenedNames(const std::vector<std::string>& names, const QFont& font) {
    const QFontMetrics metrics(
        FontShowing(font, QString::fromStdString(JoinTiedNames(names, "", ""))));
    const int lines = std::max(1, NamesHeight / metrics.lineSpacing());
    const int share = std::max(1, lines - 1) * ResultLabelWidth / static_cast<int>(names.size());
    std::vector<std::string> shortened;
    for (const std::string& name : names)
        shortened.push_back(
            FittedCaption(QString::fromStdString(name), metrics, share).toStdString());
    return TfrmTie::JoinNames(shortened);
}

} // namespace

TfrmTie::TfrmTie(const QString& names, std::int16_t score, QWidget* parent) : QDialog(parent) {
    LayOut(names, names, score);
}

TfrmTie::TfrmTie(const std::vector<std::string>& names, std::int16_t score, QWidget* parent)
    : QDialog(parent) {
    LayOut(ShortenedNames(names, NamesFont()), JoinNames(names), score);
}

QFont TfrmTie::NamesFont() {
    return look::TimesNewRoman(19);
}

void TfrmTie::LayOut(const QString& shownNames, const QString& names, std::int16_t score) {
    setObjectName("frmTie");
    setWindowTitle(tr("Game Over"));
    // A screen reader announces the result as the dialog opens.
    setAccessibleName(tr("Game over: %1 tied with %2").arg(names, QString::number(score)));
    setAccessibleDescription(
        tr("We have a tie! %1 each had a score of %2.").arg(names, QString::number(score)));

    LayOutResult(*this,
                 {"Label1", tr("We have a tie!"), shownNames, names, NamesFont(), NamesHeight,
                  "Label2", tr("each had a score of"), score, 6, 4},
                 {WindowWidth, WindowHeight});
}

QString TfrmTie::JoinNames(const std::vector<std::string>& names) {
    return QString::fromStdString(
        JoinTiedNames(names, tr(", ").toStdString(), tr(" and ").toStdString()));
}

} // namespace fivaro

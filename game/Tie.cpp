#include "game/Tie.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cstddef>

#include "base/FittedCaption.h"
#include "base/Look.h"
#include "game/ResultLayout.h"
#include "rules/GameResult.h"

namespace fivaro {
namespace {

constexpr int WindowWidth = 335;
constexpr int WindowHeight = 239;
constexpr int NamesHeight = 83;

QString WithoutTrailingBlanks(QString text) {
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QString WithoutLeadingBlanks(QString text) {
    while (!text.isEmpty() && text.front().isSpace())
        text.remove(0, 1);
    return text;
}

} // namespace

TfrmTie::TfrmTie(const QString& names, std::int16_t score, QWidget* parent) : QDialog(parent) {
    LayOut(names, names, score);
}

TfrmTie::TfrmTie(const std::vector<std::string>& names, std::int16_t score, QWidget* parent)
    : QDialog(parent) {
    LayOut(ShownNames(names), JoinNames(names), score);
}

QString TfrmTie::Between() {
    return tr(", ");
}

QString TfrmTie::BeforeLast() {
    return tr(" and ");
}

QString TfrmTie::ShownNames(const std::vector<std::string>& names) {
    const QString joined = JoinNames(names);
    const QFontMetrics metrics(FontShowing(NamesFont(), joined));
    const int lines = std::max(1, NamesHeight / metrics.lineSpacing());
    if (metrics.horizontalAdvance(joined) <= ResultLabelWidth)
        return joined;
    // One name to a line, each with the words that join it to the others
    // ("Ann," "Bob" "and Cid"), and cut to the line where it is too long. A
    // name run on over a break, or two on a line, would set the words of two
    // right-to-left names and the joining words out of reading order.
    if (names.size() <= static_cast<std::size_t>(lines)) {
        QStringList shown;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const QString before =
                i > 0 && i + 1 == names.size() ? WithoutLeadingBlanks(BeforeLast()) : QString();
            const QString after =
                i + 2 < names.size() ? WithoutTrailingBlanks(Between()) : QString();
            const int room = ResultLabelWidth - metrics.horizontalAdvance(before) -
                             metrics.horizontalAdvance(after);
            shown << before + FittedCaption(QString::fromStdString(names[i]), metrics, room) +
                         after;
        }
        return shown.join('\n');
    }
    // More names than lines: each is cut to its share of the box, so that every
    // tied player keeps some letters.
    const int share = std::max(1, lines - 1) * ResultLabelWidth / static_cast<int>(names.size());
    std::vector<std::string> shortened;
    for (const std::string& name : names)
        shortened.push_back(
            FittedCaption(QString::fromStdString(name), metrics, share).toStdString());
    return JoinNames(shortened);
}

QFont TfrmTie::NamesFont() {
    return look::TimesNewRoman(19);
}

void TfrmTie::LayOut(const QString& shownNames, const QString& names, std::int16_t score) {
    setObjectName("frmTie");
    setWindowTitle(tr("Game Over"));
    LayOutResult(*this,
                 {"Label1", tr("We have a tie!"), shownNames, names, NamesFont(), NamesHeight,
                  "Label2", tr("each had a score of"), score, 6, 4},
                 {WindowWidth, WindowHeight});
}

QString TfrmTie::JoinNames(const std::vector<std::string>& names) {
    return QString::fromStdString(
        JoinTiedNames(names, Between().toStdString(), BeforeLast().toStdString()));
}

} // namespace fivaro

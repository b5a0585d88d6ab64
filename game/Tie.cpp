#include "game/Tie.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>

#include "base/Look.h"
#include "game/ResultLayout.h"

namespace fivaro {
namespace {

constexpr int WindowWidth = 335;
constexpr int WindowHeight = 239;
constexpr int NamesHeight = 83;

struct LaidOut {
    QList<int> starts;
    QStringList lines;
    bool fitsWidth = true;
};

LaidOut LayOut(const QString& text, const QFont& font, QTextOption::WrapMode wrap) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    LaidOut result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(ResultLabelWidth);
        result.starts.push_back(line.textStart());
        result.lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
        result.fitsWidth = result.fitsWidth && line.naturalTextWidth() <= ResultLabelWidth;
    }
    layout.endLayout();
    return result;
}

// QLabel wraps only between words, and a player may enter a name of 255
// characters without a blank, which would run off both sides of the box. Such
// text is broken here inside the word, and text that needs more lines than
// the box holds ends its last line in an ellipsis. Text that QLabel can wrap
// into the box by itself is left exactly as it is.
QString FitIntoNameBox(const QString& names, const QFont& font) {
    const int maxLines = std::max(1, NamesHeight / QFontMetrics(font).lineSpacing());
    const LaidOut byWords = LayOut(names, font, QTextOption::WordWrap);
    if (byWords.fitsWidth && byWords.lines.size() <= maxLines)
        return names;

    const LaidOut anywhere = LayOut(names, font, QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines = anywhere.lines;
    if (lines.size() > maxLines) {
        const QString rest = names.mid(anywhere.starts[maxLines - 1]);
        lines.resize(maxLines);
        lines.back() = QFontMetrics(font).elidedText(rest, Qt::ElideRight, ResultLabelWidth);
    }
    return lines.join('\n');
}

} // namespace

TfrmTie::TfrmTie(const QString& names, std::int16_t score, QWidget* parent) : QDialog(parent) {
    setObjectName("frmTie");
    setWindowTitle(tr("Game Over"));
    // A screen reader announces the result as the dialog opens.
    setAccessibleName(tr("Game over: %1 tied with %2").arg(names, QString::number(score)));
    setAccessibleDescription(
        tr("We have a tie! %1 each had a score of %2.").arg(names, QString::number(score)));

    const QFont namesFont = look::TimesNewRoman(19);
    LayOutResult(*this,
                 {"Label1", tr("We have a tie!"), FitIntoNameBox(names, namesFont), names,
                  namesFont, NamesHeight, "Label2", tr("each had a score of"), score, 6, 4},
                 {WindowWidth, WindowHeight});
}

} // namespace fivaro

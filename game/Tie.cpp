#include "game/Tie.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "app/Look.h"

namespace fivaro {
namespace {

using look::Style;

constexpr int WindowWidth = 335;
constexpr int WindowHeight = 239;
constexpr int LabelWidth = 250;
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
        line.setLineWidth(LabelWidth);
        result.starts.push_back(line.textStart());
        result.lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
        result.fitsWidth = result.fitsWidth && line.naturalTextWidth() <= LabelWidth;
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
        lines.back() = QFontMetrics(font).elidedText(rest, Qt::ElideRight, LabelWidth);
    }
    return lines.join('\n');
}

QLabel* AddLabel(QVBoxLayout* layout, const char* name, int height, const QFont& font,
                 const QColor& color, const QString& text) {
    QLabel* label = PlainLabel(nullptr, name, font, text);
    label->setFixedSize(LabelWidth, height);
    SetTextColor(*label, color);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    return label;
}

} // namespace

TfrmTie::TfrmTie(const QString& names, std::int16_t score, QWidget* parent) : QDialog(parent) {
    setObjectName("frmTie");
    setWindowTitle("Game Over");
    // A screen reader announces the result as the dialog opens.
    setAccessibleName(QString("Game over: %1 tied with %2").arg(names, QString::number(score)));
    setAccessibleDescription(
        QString("We have a tie! %1 each had a score of %2.").arg(names, QString::number(score)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(4);
    AddLabel(layout, "Label1", 28, look::Arial(24, Style::Italic), look::clBlack, "We have a tie!");
    const QFont namesFont = look::TimesNewRoman(19);
    QLabel* namesLabel = AddLabel(layout, "lblWinner", NamesHeight, namesFont, look::clRed,
                                  FitIntoNameBox(names, namesFont));
    namesLabel->setWordWrap(true);
    // A screen reader hears every name, also those the box cuts off.
    namesLabel->setAccessibleName(names);
    AddLabel(layout, "Label2", 20, look::Arial(16, Style::Italic), look::clBlack,
             "each had a score of");
    AddLabel(layout, "lblScore", 34, look::TimesNewRoman(29), look::clRed,
             QString::number(score) + "!");

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK");
    ok->setObjectName("BitBtn1");
    ok->setFixedSize(89, 28);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addSpacing(6);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // A larger window keeps the controls together at the top.
    layout->addStretch();

    resize(WindowWidth, WindowHeight);
    // Gives the controls their places now rather than at the first show, for
    // whoever looks at the dialog before showing it.
    layout->activate();
    // Moving the dialog here also keeps Qt from centring it on its parent instead.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    move(screen->availableGeometry().center() - rect().center());
}

} // namespace fivaro

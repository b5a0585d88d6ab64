#include "game/ResultLayout.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "base/FittedCaption.h"
#include "base/Labels.h"
#include "base/Look.h"
#include "base/Placement.h"
#include "base/Spoken.h"

namespace fivaro {
namespace {

using look::Style;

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

// A heading a translation makes longer than the dialog is set a little
// smaller, so that it stays whole.
QFont FittingFont(QFont font, const QString& text) {
    while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(text) > ResultLabelWidth)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QLabel* AddLine(QVBoxLayout& layout, const char* name, int height, const QFont& font,
                const QColor& color, const QString& text) {
    QLabel* label = PlainLabel(nullptr, name, font, text);
    label->setFixedSize(ResultLabelWidth, height);
    SetTextColor(*label, color);
    layout.addWidget(label, 0, Qt::AlignHCenter);
    return label;
}

} // namespace

// QLabel wraps only between words, and a player may enter a name of 255
// characters without a blank, which would run off both sides of the box. Such
// text is broken here inside the word. Text that QLabel can wrap into the box
// by itself is left exactly as it is.
QString FitIntoNameBox(const QString& names, const QFont& font, int boxHeight) {
    const int maxLines = std::max(1, boxHeight / QFontMetrics(font).lineSpacing());
    const LaidOut byWords = LayOut(names, font, QTextOption::WordWrap);
    if (byWords.fitsWidth && byWords.lines.size() <= maxLines)
        return names;

    const LaidOut anywhere = LayOut(names, font, QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines = anywhere.lines;
    if (lines.size() > maxLines) {
        const QString rest = names.mid(anywhere.starts[maxLines - 1]);
        lines.resize(maxLines);
        lines.back() = FittedCaption(rest, QFontMetrics(font), ResultLabelWidth);
    }
    return lines.join('\n');
}

QLabel* LayOutResult(QDialog& dialog, const ResultLines& lines, const QSize& size) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, lines.topMargin, 0, lines.topMargin);
    layout->setSpacing(lines.spacing);
    AddLine(*layout, lines.headingName, 28,
            FittingFont(look::Arial(24, Style::Italic), lines.heading), look::clBlack,
            lines.heading);
    const QFont namesFont = FontShowing(lines.namesFont, lines.shownNames);
    QLabel* names = AddLine(*layout, "lblWinner", lines.namesHeight, namesFont, look::clRed,
                            FitIntoNameBox(lines.shownNames, namesFont, lines.namesHeight));
    names->setWordWrap(true);
    // A screen reader hears every name, also those the box cuts off.
    names->setAccessibleName(lines.names);
    AddLine(*layout, lines.scoreLineName, 20, look::Arial(16, Style::Italic), look::clBlack,
            lines.scoreLine);
    const QString score = QString::number(lines.score) + "!";
    AddLine(*layout, "lblScore", 34, look::TimesNewRoman(29), look::clRed, score);
    // A screen reader announces a dialog as it opens by its name, then by
    // every label of three words or more that the name does not hold (its
    // description only where there is no such label): the name is the lines
    // as they read from the top, so that they are heard once and in order.
    SetSpokenName(dialog,
                  QStringList{lines.heading, lines.names, lines.scoreLine, score}.join(' '));

    auto* ok = new QPushButton(dialog.style()->standardIcon(QStyle::SP_DialogOkButton),
                               QCoreApplication::translate("fivaro::ResultLayout", "OK"));
    ok->setObjectName("BitBtn1");
    ok->setFixedSize(89, 28);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addSpacing(6);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // A larger window keeps the controls together at the top.
    layout->addStretch();

    dialog.resize(size);
    // Gives the controls their places now rather than at the first show, for
    // whoever looks at the dialog before showing it.
    layout->activate();
    CentreOnScreen(dialog);
    return names;
}

} // namespace fivaro

#include "game/ResultLayout.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/Labels.h"
#include "base/Look.h"
#include "base/Placement.h"

namespace fivaro {
namespace {

using look::Style;

QLabel* AddLine(QVBoxLayout& layout, const char* name, int height, const QFont& font,
                const QColor& color, const QString& text) {
    QLabel* label = PlainLabel(nullptr, name, font, text);
    label->setFixedSize(ResultLabelWidth, height);
    SetTextColor(*label, color);
    layout.addWidget(label, 0, Qt::AlignHCenter);
    return label;
}

} // namespace

QLabel* LayOutResult(QDialog& dialog, const ResultLines& lines, const QSize& size) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, lines.topMargin, 0, lines.topMargin);
    layout->setSpacing(lines.spacing);
    AddLine(*layout, lines.headingName, 28, look::Arial(24, Style::Italic), look::clBlack,
            lines.heading);
    QLabel* names = AddLine(*layout, "lblWinner", lines.namesHeight, lines.namesFont, look::clRed,
                            lines.shownNames);
    names->setWordWrap(true);
    // A screen reader hears every name, also those the box cuts off.
    names->setAccessibleName(lines.spokenNames);
    AddLine(*layout, lines.scoreLineName, 20, look::Arial(16, Style::Italic), look::clBlack,
            lines.scoreLine);
    AddLine(*layout, "lblScore", 34, look::TimesNewRoman(29), look::clRed,
            QString::number(lines.score) + "!");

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

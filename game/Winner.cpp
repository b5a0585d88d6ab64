#include "game/Winner.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "app/Look.h"

namespace fivaro {
namespace {

using look::Style;

constexpr int ClientWidth = 262;
constexpr int ClientHeight = 160;
constexpr int LabelWidth = 250;
constexpr int LabelLeft = (ClientWidth - LabelWidth) / 2;

QLabel* AddLabel(QWidget* parent, const char* name, int top, int height, const QFont& font,
                 const QColor& color, const QString& text) {
    QLabel* label = PlainLabel(parent, name, font, text);
    label->move(LabelLeft, top);
    label->setFixedSize(LabelWidth, height);
    SetTextColor(*label, color);
    return label;
}

} // namespace

TfrmWinner::TfrmWinner(const QString& name, std::int16_t score, QWidget* parent) : QDialog(parent) {
    setObjectName("frmWinner");
    setWindowTitle("Game Over");
    setFixedSize(ClientWidth, ClientHeight);
    // A screen reader announces the result as the dialog opens.
    setAccessibleName(QString("Game over: %1 won with %2").arg(name, QString::number(score)));
    setAccessibleDescription(
        QString("We have a winner! %1 had a score of %2.").arg(name, QString::number(score)));

    AddLabel(this, "lblWeHaveAWinner", 4, 28, look::Arial(24, Style::Italic), look::clBlack,
             "We have a winner!");
    // A name may be far wider than the label; cut off while centred it would
    // lose both ends, so it keeps its start and ends in an ellipsis instead.
    const QFont nameFont = look::TimesNewRoman(29);
    // A screen reader hears the whole name the label cuts off.
    AddLabel(this, "lblWinner", 32, 34, nameFont, look::clRed,
             QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, LabelWidth))
        ->setAccessibleName(name);
    AddLabel(this, "lblHadAScoreOf", 66, 20, look::Arial(16, Style::Italic), look::clBlack,
             "had a score of");
    AddLabel(this, "lblScore", 86, 34, look::TimesNewRoman(29), look::clRed,
             QString::number(score) + "!");

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    ok->setObjectName("BitBtn1");
    ok->setGeometry((ClientWidth - 89) / 2, 126, 89, 28);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Moving the dialog here also keeps Qt from centring it on its parent instead.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    move(screen->availableGeometry().center() - rect().center());
}

} // namespace fivaro

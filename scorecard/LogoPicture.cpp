/*
 * Paints the logo as three dice followed by two words, each shape laid over its own shifted,
 * translucent shadow. The paint event passes the drawing to the picture cache as a callback. Later
 * shapes cover earlier ones, so the drawing order is part of the picture.
 */
#include "scorecard/LogoPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

#include "base/Look.h"

namespace fivaro {
namespace {

constexpr QSize LogoSize{256, 74};
constexpr qreal DieSize = 28;
constexpr qreal DieCorner = 5;
constexpr qreal PipRadius = 2.8;
constexpr QPointF ShadowOffset{2.5, 2.5};
const QColor Shadow{0, 0, 0, 90};

// The centre is in logo coordinates, and positive degrees turn the die clockwise.
struct DiePlacement {
    QPointF centre;
    qreal degrees;
};

// Two dice on the table and one leaning on them, all showing five: three
// fives, the game's name in dice.
constexpr std::array Dice{DiePlacement{{20, 52}, -12}, DiePlacement{{52, 53}, 9},
                          DiePlacement{{37, 24}, 4}};

void DrawDie(QPainter& painter, const DiePlacement& die) {
    const qreal half = DieSize / 2;
    // The body is centred on the origin so that the rotation turns the die about its own middle.
    const QRectF body(-half, -half, DieSize, DieSize);

    painter.save();
    // Moving comes before turning; the other way round, the centre itself would swing about the
    // logo's corner.
    painter.translate(die.centre);
    painter.rotate(die.degrees);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Shadow);
    painter.drawRoundedRect(body.translated(ShadowOffset), DieCorner, DieCorner);

    QLinearGradient face(body.topLeft(), body.bottomRight());
    face.setColorAt(0, look::clWhite);
    face.setColorAt(1, QColor(218, 218, 218));
    painter.setPen(QPen(look::clBlack, 1.2));
    painter.setBrush(face);
    painter.drawRoundedRect(body, DieCorner, DieCorner);

    // The step is 28 x 0.27 = 7.56, so a corner pip reaches 10.36 from the middle, inside the half
    // width of 14.
    const qreal step = DieSize * 0.27;
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::clBlack);
    for (const QPointF pip : {QPointF(-step, -step), QPointF(step, -step), QPointF(0, 0),
                              QPointF(-step, step), QPointF(step, step)})
        painter.drawEllipse(pip, PipRadius, PipRadius);
    // Drops this die's move and turn, so the next one starts from logo coordinates again.
    painter.restore();
}

void DrawWord(QPainter& painter, const QString& word, const QFont& font, QPointF baseline) {
    QPainterPath path;
    // As a path, the word can take a gradient and an outline; the point given is the left end of
    // its baseline, not its top.
    path.addText(baseline, font, word);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Shadow);
    painter.drawPath(path.translated(ShadowOffset));

    // Lit from above like the dice: a lighter green at the top of the letters.
    const QRectF bounds = path.boundingRect();
    // The gradient spans the letters' real bounds, so it fits whatever font size is passed.
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0, QColor(0, 176, 0));
    fill.setColorAt(1, look::clGreen.darker(130));
    painter.setPen(QPen(look::clBlack, 0.8));
    painter.setBrush(fill);
    painter.drawPath(path);
}

} // namespace

LogoPicture::LogoPicture(QWidget* parent) : QWidget(parent) {
    // The drawing uses fixed coordinates and does not scale with the widget.
    setFixedSize(LogoSize);
}

void LogoPicture::paintEvent(QPaintEvent*) {
    drawn_.Paint(*this, [this](QPainter& painter) { DrawLogo(painter); });
}

void LogoPicture::DrawLogo(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);

    for (const DiePlacement& die : Dice)
        DrawDie(painter, die);

    DrawWord(painter, QStringLiteral("Triple"), look::TimesNewRoman(30, look::Style::BoldItalic),
             {86, 31});
    DrawWord(painter, QStringLiteral("Fivaro"), look::TimesNewRoman(50, look::Style::BoldItalic),
             {100, 69});
}

} // namespace fivaro

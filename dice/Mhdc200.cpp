#include "dice/Mhdc200.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <array>
#include <cmath>
#include <utility>

#include "base/Look.h"
#include "base/OnceAGameHint.h"
#include "base/PictureCache.h"
#include "base/Spoken.h"

namespace fivaro {

namespace {

// The picture is laid out in the widget's own 64 x 64 logical pixels; Qt maps
// them to the screen's pixels, so the vector shapes stay sharp at any scale.
const QRectF Body{2, 2, 60, 60};
constexpr qreal BodyRadius = 9;
// The front face fills the lower part of the body. The band above it is the
// top side seen from slightly above; it is deep enough that a selected die
// stands out at a glance.
const QRectF Face{9, 16, 46, 46};
constexpr qreal FaceRadius = 7;

constexpr qreal PipRadius = 4.5;
constexpr qreal PipSpacing = 13;

const QColor Outline{48, 48, 48};
const QColor EdgeLine{128, 128, 128};
const QColor PipColor{0, 0, 0};

// A pip's place on the face's 3 x 3 grid, column and row from -1 to 1.
struct Spot {
    int column = 0;
    int row = 0;
};
constexpr Spot TopLeft{-1, -1}, TopRight{1, -1}, MiddleLeft{-1, 0}, Centre{0, 0}, MiddleRight{1, 0},
    BottomLeft{-1, 1}, BottomRight{1, 1};

constexpr int FaceCount = 6;
// Face n uses the first n spots of its row.
constexpr std::array<std::array<Spot, FaceCount>, FaceCount> Pips{{
    {Centre},
    {TopLeft, BottomRight},
    {TopLeft, Centre, BottomRight},
    {TopLeft, TopRight, BottomLeft, BottomRight},
    {TopLeft, TopRight, Centre, BottomLeft, BottomRight},
    {TopLeft, TopRight, MiddleLeft, MiddleRight, BottomLeft, BottomRight},
}};

QPainterPath Polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

// A screen reader sees the die as a check box whose checked state is its
// mark, so it can press it as a player clicks it; a hidden die takes no
// press, as it takes no click.
class DieAccessible : public QAccessibleWidget {
public:
    explicit DieAccessible(TMhDice* die) : QAccessibleWidget(die, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Die().Selected();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (Die().isVisible())
            emit Die().Click();
    }

private:
    TMhDice& Die() const { return *static_cast<TMhDice*>(widget()); }
};

} // namespace

TMhDice::TMhDice(QWidget* parent) : QWidget(parent) {
    InstallAccessibleInterface<TMhDice, DieAccessible>();
    setFixedSize(Side, Side);
    setFocusPolicy(Qt::StrongFocus);
    connect(&OnceAGameHint::DieHint(), &OnceAGameHint::Changed, this, &TMhDice::UpdateHint);
    UpdateHint();
    UpdateAccessibleName();
    // Hiding explicitly, not just being created hidden, keeps the die hidden
    // when its parent is shown: the table shows no dice before the first roll.
    hide();
}

void TMhDice::setValue(int value) {
    const auto stored = static_cast<std::int16_t>(value);
    if (stored == value_)
        return;
    value_ = stored;
    UpdateAccessibleName();
    update();
}

void TMhDice::SetNumber(int number) {
    number_ = number;
    UpdateAccessibleName();
}

bool TMhDice::Selected() const {
    return topSideColor_ == look::clTeal;
}

void TMhDice::SetTumbling(bool tumbling) {
    tumbling_ = tumbling;
    UpdateAccessibleName();
}

void TMhDice::setVisible(bool visible) {
    QWidget::setVisible(visible);
    UpdateAccessibleName();
}

void TMhDice::setTopSideColor(const QColor& color) {
    const bool wasSelected = Selected();
    setColor(topSideColor_, color);
    UpdateAccessibleName();
    if (Selected() != wasSelected) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(this, checked);
        QAccessible::updateAccessibility(&event);
    }
}
void TMhDice::setBackColor(const QColor& color) {
    setColor(backColor_, color);
}
void TMhDice::setRightSideColor(const QColor& color) {
    setColor(rightSideColor_, color);
}
void TMhDice::setLeftSideColor(const QColor& color) {
    setColor(leftSideColor_, color);
}
void TMhDice::setFillColor(const QColor& color) {
    setColor(fillColor_, color);
}

void TMhDice::setColor(QColor& member, const QColor& color) {
    if (member == color)
        return;
    member = color;
    update();
}

// Spoken as "Die 3, showing 5, selected" or "Die 3, not rolled yet"; teal is the mark the game
// reads as selected.
void TMhDice::UpdateAccessibleName() {
    if (tumbling_)
        return;
    const QString die = number_ > 0 ? tr("Die %1").arg(number_) : tr("Die");
    if (isHidden()) {
        SetSpokenName(*this, tr("%1, not rolled yet").arg(die));
        return;
    }
    const QString face = value_ >= 1 && value_ <= FaceCount
                             ? tr("%1, showing %2").arg(die).arg(value_)
                             : tr("%1, blank").arg(die);
    SetSpokenName(*this, Selected() ? tr("%1, selected").arg(face) : face);
}

void TMhDice::UpdateHint() {
    const QString hint = OnceAGameHint::DieHint().Given(*this)
                             ? tr("Click or press Space to mark this die")
                             : QString();
    if (accessibleDescription() != hint)
        setAccessibleDescription(hint);
}

// The die that takes the focus with the hint gives it; no other die does.
void TMhDice::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    OnceAGameHint::DieHint().FocusTaken(*this, *event);
}

namespace {

// The outline of a die and of its sides is the same for every die and every
// paint; intersecting the paths is most of the cost of a paint, and a roll
// paints the dice many times.
struct DieShapes {
    QPainterPath body, leftSide, topSide, face;

    DieShapes() {
        body.addRoundedRect(Body, BodyRadius, BodyRadius);
        leftSide = body.intersected(
            Polygon({Body.topLeft(), Face.topLeft(), Face.bottomLeft(), Body.bottomLeft()}));
        topSide = body.intersected(
            Polygon({Body.topLeft(), Body.topRight(), Face.topRight(), Face.topLeft()}));
        face.addRoundedRect(Face, FaceRadius, FaceRadius);
    }
};

const DieShapes& Shapes() {
    static const DieShapes shapes;
    return shapes;
}

} // namespace

// A die looks the same whenever its face and colours do: each look is drawn
// once per pixel ratio and copied after that, which keeps the passes of a roll
// cheap. At a fractional ratio a copy could start between two device pixels
// and blur, so the die is drawn afresh there.
void TMhDice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = PaintedRatio(painter);
    if (ratio != std::floor(ratio)) {
        DrawDie(painter);
    } else {
        const QString key = QStringLiteral("fivaro-die %1 %2 %3 %4 %5 %6 %7")
                                .arg(value_)
                                .arg(fillColor_.rgba())
                                .arg(backColor_.rgba())
                                .arg(rightSideColor_.rgba())
                                .arg(leftSideColor_.rgba())
                                .arg(topSideColor_.rgba())
                                .arg(ratio);
        QPixmap look;
        if (!QPixmapCache::find(key, &look)) {
            look = QPixmap(QSize(Side, Side) * ratio);
            look.setDevicePixelRatio(ratio);
            QPainter drawing(&look);
            DrawDie(drawing);
            drawing.end();
            QPixmapCache::insert(key, look);
        }
        painter.drawPixmap(0, 0, look);
    }

    // The focus frame is as solid and as wide as the card's: two pixels
    // along the edge, a white one outside a black one, so that it shows on
    // the dark green table as on the die's light faces.
    if (hasFocus()) {
        const QRect outer(0, 0, Side, Side);
        for (const auto& [band, colour] : {std::pair{outer, look::clWhite},
                                           std::pair{outer.adjusted(1, 1, -1, -1), look::clBlack}})
            for (const QRect& side : {QRect(band.left(), band.top(), band.width(), 1),
                                      QRect(band.left(), band.bottom(), band.width(), 1),
                                      QRect(band.left(), band.top(), 1, band.height()),
                                      QRect(band.right(), band.top(), 1, band.height())})
                painter.fillRect(side, colour);
    }
}

void TMhDice::DrawDie(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, Side, Side), fillColor_);

    const DieShapes& shapes = Shapes();
    const QPointF outerTopLeft = Body.topLeft(), outerTopRight = Body.topRight();

    // The right side goes under everything, so the anti-aliased seams between
    // the sides blend two side colours instead of letting the table through.
    painter.setPen(Qt::NoPen);
    painter.fillPath(shapes.body, rightSideColor_);
    painter.fillPath(shapes.leftSide, leftSideColor_);
    painter.fillPath(shapes.topSide, topSideColor_);

    // Where two white sides meet only the edge line tells them apart. It
    // starts on the rounded corner, not at the square corner outside it.
    painter.setPen(QPen(EdgeLine, 1));
    painter.drawLine(outerTopLeft + QPointF(2.5, 2.5), Face.topLeft());
    painter.drawLine(outerTopRight + QPointF(-2.5, 2.5), Face.topRight());

    painter.fillPath(shapes.face, backColor_);
    painter.drawPath(shapes.face);

    painter.setPen(QPen(Outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shapes.body);

    if (value_ >= 1 && value_ <= FaceCount) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(PipColor);
        const auto& spots = Pips[static_cast<std::size_t>(value_ - 1)];
        for (int i = 0; i < value_; ++i) {
            const Spot spot = spots[static_cast<std::size_t>(i)];
            painter.drawEllipse(Face.center() + PipSpacing * QPointF(spot.column, spot.row),
                                PipRadius, PipRadius);
        }
    }
}

void TMhDice::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
}

void TMhDice::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Like a button: sliding off the die before letting go takes the click back.
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click)
        emit Click();
}

void TMhDice::keyPressEvent(QKeyEvent* event) {
    // A die that takes the focus answers the key a focused button answers.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        emit Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace fivaro

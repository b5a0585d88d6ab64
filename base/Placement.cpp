#include "base/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace fivaro {

namespace {

const QScreen& ScreenOf(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    return screen ? *screen : *QGuiApplication::primaryScreen();
}

// The window manager's frame around the client area, as the window shows it.
QMargins FrameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry(), client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The frame's top-left corner that keeps a frame of this size within `area`,
// as near to `wanted` as it can; the top-left wins where it cannot fit.
QPoint KeptWithin(const QRect& area, const QSize& frame, QPoint wanted) {
    wanted.setX(std::max(area.left(), std::min(wanted.x(), area.right() + 1 - frame.width())));
    wanted.setY(std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - frame.height())));
    return wanted;
}

} // namespace

void CentreOnScreen(QWidget& window) {
    const QWidget* parent = window.parentWidget();
    const QScreen* screen = parent ? parent->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The frame a window manager adds is not known before the first show;
    // the client area is what the player sees centred. A manager puts the
    // frame's corner where the window is moved to, so the room kept for the
    // frame keeps a window that fills a small screen wholly on it.
    const QRect area = screen->availableGeometry();
    window.move(KeptWithin(area, window.size().grownBy(FrameAllowance),
                           area.center() - window.rect().center()));
}

qreal ScaleToFit(const QSize& window, const QRect& area) {
    const QSize framed = window.grownBy(FrameAllowance);
    if (area.isEmpty() || framed.isEmpty())
        return 1;
    return std::min(
        {qreal(1), qreal(area.width()) / framed.width(), qreal(area.height()) / framed.height()});
}

void OpenAtOffsetFromParent(QWidget& dialog, const QPoint& offset) {
    const QWidget* parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const QScreen& screen = parent ? ScreenOf(*parent) : ScreenOf(dialog);
    const QRect area = screen.availableGeometry();
    const QPoint origin = parent ? parent->frameGeometry().topLeft() : area.topLeft();
    const QMargins frame = parent ? FrameOf(*parent) : QMargins();
    const QSize framed = dialog.size().grownBy(frame);
    // move() places the frame's corner, as the offset is meant.
    dialog.move(KeptWithin(area, framed, origin + offset));
}

void SizeWithinScreen(QWidget& window, const QSize& wanted) {
    const QWidget* parent = window.parentWidget();
    const QRect area = ScreenOf(parent ? *parent : window).availableGeometry();
    const QSize room = area.size().shrunkBy(FrameAllowance);
    window.resize(wanted.boundedTo(room).expandedTo(window.minimumSizeHint()));
}

QRect BesideWindow(const QWidget& game, const QSize& size) {
    const QRect area = ScreenOf(game).availableGeometry();
    const QMargins frame = FrameOf(game);
    const QSize framed = size.grownBy(frame).boundedTo(area.size());
    const QRect gameFrame = game.frameGeometry();
    // On the side with the room for it, else on the side with more room,
    // pushed back onto the screen: over as little of the game as may be.
    const int roomRight = area.right() - gameFrame.right();
    const int roomLeft = gameFrame.left() - area.left();
    QPoint corner = gameFrame.topLeft();
    if (roomRight >= framed.width() || (roomLeft < framed.width() && roomRight >= roomLeft))
        corner.setX(gameFrame.right() + 1);
    else
        corner.setX(gameFrame.left() - framed.width());
    corner = KeptWithin(area, framed, corner);
    // The geometry of the client area, inside the frame.
    return QRect(corner, framed).marginsRemoved(frame);
}

} // namespace fivaro

#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace fivaro {

// The room kept around a window for the frame a window manager adds, which is
// known only once the window is on the screen: a title bar and borders as most
// managers draw them. It is counted in the window's own pixels, as a manager
// on a scaled desktop scales its frames with it.
inline constexpr QMargins FrameAllowance{4, 32, 4, 4};

// Moves a top-level window to the middle of the available area of its
// screen (of its parent's screen while it has a parent), as far as that
// keeps room for its frame within the area. Moving it also keeps Qt from
// centring a dialog on its parent instead.
void CentreOnScreen(QWidget& window);

// The factor, at most 1, by which a window of this size must be scaled so
// that it fits the area with room for its frame.
qreal ScaleToFit(const QSize& window, const QRect& area);

// Moves a dialog to this offset from its parent's top-left corner (from the
// screen's while it has none), as far as the dialog stays on the parent's
// screen; the size of the frame a window manager adds is taken from the
// parent's frame.
void OpenAtOffsetFromParent(QWidget& dialog, const QPoint& offset);

// Gives a resizable window the size it would like, or as much of it as the
// available area of its screen (of its parent's while it has one) holds with
// room for its frame: a large window on a small or scaled screen opens
// whole, with its layout shrunk, never cut off at the screen's edge.
void SizeWithinScreen(QWidget& window, const QSize& wanted);

// Where a top-level window of this size fits beside `game` on the game's
// screen: to its right, else to its left, else over the side of it with more
// room beside; always within the screen's available area, shrunk where the
// window is larger than that.
QRect BesideWindow(const QWidget& game, const QSize& size);

} // namespace fivaro

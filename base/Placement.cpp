#include "base/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace fivaro {

void CentreOnScreen(QWidget& window) {
    const QWidget* parent = window.parentWidget();
    const QScreen* screen = parent ? parent->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The frame a window manager adds is not known before the first show;
    // the client area is what the player sees centred.
    window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace fivaro

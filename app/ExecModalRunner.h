#pragma once

#include <QDialog>
#include <QPointer>

#include "app/WindowManager.h"
#include "base/ModalRunner.h"

namespace fivaro {

// Shows the dialog modally, then gives the keyboard back to the window it
// stood over where no window manager does. Without one the focus falls to the
// screen's root when the dialog goes, and the window's keys (Alt+R, the
// menus) do nothing until it is clicked. Where a window manager runs it gives
// the focus back itself, and a second activation of our own would race with
// it: the window would be activated, deactivated and activated again, and a
// screen reader would read the window twice around what the game announces.
inline int ExecGivingFocusBack(QDialog& dialog) {
    const QPointer<QWidget> owner =
        dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const int result = dialog.exec();
    if (owner && owner->isVisible() && !X11WindowManagerRunning())
        owner->activateWindow();
    return result;
}

class ExecModalRunner : public ModalRunner {
public:
    int Run(QDialog& dialog) override { return ExecGivingFocusBack(dialog); }
};

} // namespace fivaro

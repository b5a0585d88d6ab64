#pragma once

#include <QDialog>
#include <QPointer>

#include "base/ModalRunner.h"

namespace fivaro {

// Shows the dialog modally, then gives the keyboard back to the window it
// stood over. A window manager does that by itself; without one the focus
// falls to the screen's root when the dialog goes, and the window's keys
// (Alt+R, the menus) do nothing until it is clicked.
inline int ExecGivingFocusBack(QDialog& dialog) {
    const QPointer<QWidget> owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const int result = dialog.exec();
    if (owner && owner->isVisible())
        owner->activateWindow();
    return result;
}

class ExecModalRunner : public ModalRunner {
public:
    int Run(QDialog& dialog) override { return ExecGivingFocusBack(dialog); }
};

} // namespace fivaro

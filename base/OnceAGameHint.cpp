#include "base/OnceAGameHint.h"

#include <QFocusEvent>

namespace fivaro {

// Never destroyed: controls may ask for their hint until the program ends,
// also while static objects are being destroyed.
OnceAGameHint& OnceAGameHint::CellHint() {
    static auto* hint = new OnceAGameHint;
    return *hint;
}

OnceAGameHint& OnceAGameHint::DieHint() {
    static auto* hint = new OnceAGameHint;
    return *hint;
}

void OnceAGameHint::FocusTaken(const QWidget& control, const QFocusEvent& event) {
    if (heard_) {
        if (holder_ && holder_ != &control) {
            holder_ = nullptr;
            emit Changed();
        }
        return;
    }
    if (event.reason() == Qt::ActiveWindowFocusReason || control.accessibleDescription().isEmpty())
        return;
    heard_ = true;
    holder_ = &control;
    emit Changed();
}

void OnceAGameHint::GiveAllAgain() {
    for (OnceAGameHint* hint : {&CellHint(), &DieHint()}) {
        if (!hint->heard_)
            continue;
        hint->heard_ = false;
        hint->holder_ = nullptr;
        emit hint->Changed();
    }
}

} // namespace fivaro

#include "base/OnceAGameHint.h"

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

void OnceAGameHint::Heard() {
    if (heard_)
        return;
    heard_ = true;
    emit Changed();
}

void OnceAGameHint::GiveAllAgain() {
    for (OnceAGameHint* hint : {&CellHint(), &DieHint()}) {
        if (!hint->heard_)
            continue;
        hint->heard_ = false;
        emit hint->Changed();
    }
}

} // namespace fivaro

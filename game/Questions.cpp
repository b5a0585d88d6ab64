/*
 * Forwards boxes and dialogs to the wrapped MessageBoxes or ModalRunner while a Scope counts them
 * as open. The count falls only once the call has returned or thrown, and nested calls add up.
 */
#include "game/Questions.h"

namespace fivaro {

void Questions::Information(const QString& text) {
    Scope open(*this);
    boxes_.Information(text);
}

void Questions::Error(const QString& text) {
    Scope open(*this);
    boxes_.Error(text);
}

bool Questions::Confirm(const QString& text) {
    Scope open(*this);
    return boxes_.Confirm(text);
}

bool Questions::AskInformation(const QString& text) {
    Scope open(*this);
    return boxes_.AskInformation(text);
}

void Questions::Hint(const QString& text) {
    Scope open(*this);
    boxes_.Hint(text);
}

int Questions::Run(QDialog& dialog) {
    Scope open(*this);
    return dialogs_.Run(dialog);
}

} // namespace fivaro

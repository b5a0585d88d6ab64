#pragma once

class QDialog;

namespace fivaro {

// Shows a dialog modally and returns its result. The game never calls exec()
// itself, so that tests can drive each dialog synchronously instead.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    virtual int Run(QDialog& dialog) = 0;
};

} // namespace fivaro

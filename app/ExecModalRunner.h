#pragma once

#include <QDialog>

#include "base/ModalRunner.h"

namespace fivaro {

class ExecModalRunner : public ModalRunner {
public:
    int Run(QDialog& dialog) override { return dialog.exec(); }
};

} // namespace fivaro

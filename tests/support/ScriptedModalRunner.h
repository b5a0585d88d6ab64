#pragma once

#include <QDialog>

#include <deque>
#include <functional>

#include <gtest/gtest.h>

#include "base/ModalRunner.h"

namespace fivaro::testing {

// Runs each dialog by the next scripted action instead of a modal loop: the
// action works the dialog as a player would (typing, clicking) and the dialog's
// result is whatever its own buttons set.
class ScriptedModalRunner : public ModalRunner {
public:
    using Action = std::function<void(QDialog&)>;
    std::deque<Action> actions;
    int runs = 0;

    void Then(Action action) { actions.push_back(std::move(action)); }

    int Run(QDialog& dialog) override {
        ++runs;
        if (actions.empty()) {
            ADD_FAILURE() << "no scripted action for dialog " << dialog.objectName().toStdString();
            return QDialog::Rejected;
        }
        Action action = std::move(actions.front());
        actions.pop_front();
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        action(dialog);
        dialog.hide();
        return dialog.result();
    }
};

} // namespace fivaro::testing

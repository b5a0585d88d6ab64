#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <deque>
#include <functional>

#include <gtest/gtest.h>

#include "base/ModalRunner.h"

namespace fivaro::testing {

// Runs each dialog by the next scripted action instead of a modal loop, else by
// the standing action: the action works the dialog as a player would (typing,
// clicking) and the dialog's result is whatever its own buttons set.
class ScriptedModalRunner : public ModalRunner {
public:
    using Action = std::function<void(QDialog&)>;
    std::deque<Action> actions;
    // Works every dialog that comes while no action is queued, for a script
    // that meets the same dialog again and again, as a whole game does.
    Action standing;
    // Where a dialog the script did not provide for goes: a failure of the
    // running test, unless a benchmark, which runs none, collects it.
    std::function<void(const QString& problem)> report = [](const QString& problem) {
        ADD_FAILURE() << problem.toStdString();
    };
    int runs = 0;

    void Then(Action action) { actions.push_back(std::move(action)); }

    int Run(QDialog& dialog) override {
        ++runs;
        Action action = standing;
        if (!actions.empty()) {
            action = std::move(actions.front());
            actions.pop_front();
        } else if (!action) {
            report("no scripted action for dialog " + dialog.objectName());
            return QDialog::Rejected;
        }
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        action(dialog);
        dialog.hide();
        return dialog.result();
    }
};

// Works the New Game dialog as a player would: each name typed and entered
// with Return, then Start Game if the dialog is still open. False when the
// dialog has no name box.
inline bool EnterPlayerNames(QDialog& dialog, const QStringList& names) {
    auto* edit = dialog.findChild<QLineEdit*>("PlayerName");
    if (!edit)
        return false;
    for (const QString& name : names) {
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    if (dialog.isVisible())
        QTest::mouseClick(dialog.findChild<QPushButton*>("StartGameBtn"), Qt::LeftButton);
    return true;
}

} // namespace fivaro::testing

#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "base/MessageBoxes.h"

namespace fivaro::testing {

// Records every box the game shows and answers questions from a script.
// A question without a scripted answer fails the test and is answered No.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    enum class Kind { Information, Error, Confirm, AskInformation, Hint };
    struct Shown {
        Kind kind;
        QString text;
    };

    std::vector<Shown> shown;
    std::deque<bool> answers;

    void Answer(bool yes) { answers.push_back(yes); }

    void Information(const QString& text) override { shown.push_back({Kind::Information, text}); }
    void Error(const QString& text) override { shown.push_back({Kind::Error, text}); }
    bool Confirm(const QString& text) override { return Ask(Kind::Confirm, text); }
    bool AskInformation(const QString& text) override { return Ask(Kind::AskInformation, text); }
    void Hint(const QString& text) override { shown.push_back({Kind::Hint, text}); }

    QStringList Texts() const {
        QStringList texts;
        for (const Shown& box : shown)
            texts << box.text;
        return texts;
    }
    void Clear() { shown.clear(); }

private:
    bool Ask(Kind kind, const QString& text) {
        shown.push_back({kind, text});
        if (answers.empty()) {
            ADD_FAILURE() << "no scripted answer for: " << text.toStdString();
            return false;
        }
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
};

} // namespace fivaro::testing

#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "base/MessageBoxes.h"

namespace fivaro::testing {

// Records every box the game shows and answers questions from a script: the
// next queued answer, else the question's standing answer. A question with
// neither is reported and answered No.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    enum class Kind { Information, Error, Confirm, AskInformation, Hint };
    struct Shown {
        Kind kind;
        QString text;
    };

    std::vector<Shown> shown;
    std::deque<bool> answers;
    // The answer to a question whenever none is queued, for a script that
    // meets the same question again and again, as a whole game does.
    std::map<QString, bool> standing;
    // Where a question the script did not provide for goes: a failure of the
    // running test, unless a benchmark, which runs none, collects it.
    std::function<void(const QString& problem)> report = [](const QString& problem) {
        ADD_FAILURE() << problem.toStdString();
    };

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
    // How many times the box has been shown.
    int Count(const QString& text) const {
        int count = 0;
        for (const Shown& box : shown)
            count += box.text == text ? 1 : 0;
        return count;
    }
    void Clear() { shown.clear(); }

private:
    bool Ask(Kind kind, const QString& text) {
        shown.push_back({kind, text});
        if (!answers.empty()) {
            const bool yes = answers.front();
            answers.pop_front();
            return yes;
        }
        if (const auto answer = standing.find(text); answer != standing.end())
            return answer->second;
        report("no scripted answer for: " + text);
        return false;
    }
};

} // namespace fivaro::testing

#pragma once

#include <QString>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "base/MessageBoxes.h"
#include "tests/support/GameTexts.h"
#include "tests/support/RandomChoice.h"

namespace fivaro::testing {

// Answers every question at random and records every box the game shows.
//
// The three answers that end the program are never given unless a test allows
// them for that question: a long random run has to keep its window. The
// answer is then turned round, so the question still gets asked and recorded.
class RandomMessageBoxes : public MessageBoxes {
public:
    enum class Kind { Information, Error, Confirm, AskInformation, Hint };
    struct Shown {
        Kind kind;
        QString text;
        bool yes = false; // the answer, for the two kinds of question
        // Shown while a dialog was being worked, rather than by the main window itself.
        bool inDialog = false;
    };

    explicit RandomMessageBoxes(RandomChoice& random) : random_(random) {}

    static bool EndsProgram(const QString& question, bool yes) {
        return ((question == QuitText || question == QuitGameText) && yes) ||
               (question == PlayAgainText && !yes);
    }

    // The chance of Yes to the question; one half unless set.
    void SetYesChance(const QString& question, double chance) { yesChance_[question] = chance; }
    void AllowEnding(const QString& question, bool allowed) {
        if (allowed)
            endingAllowed_.insert(question);
        else
            endingAllowed_.erase(question);
    }

    void Information(const QString& text) override { Record({Kind::Information, text}); }
    void Error(const QString& text) override { Record({Kind::Error, text}); }
    bool Confirm(const QString& text) override { return Ask(Kind::Confirm, text); }
    bool AskInformation(const QString& text) override { return Ask(Kind::AskInformation, text); }
    void Hint(const QString& text) override { Record({Kind::Hint, text}); }

    // Every box since the test last cleared the list.
    std::vector<Shown> shown;
    // Above 0 while a dialog is being worked (see WorkingDialog).
    int dialogDepth = 0;
    // Told of every box as it is answered, for the test's trace.
    std::function<void(const Shown&)> onShown;

private:
    bool Ask(Kind kind, const QString& text) {
        const auto chance = yesChance_.find(text);
        bool yes = random_.Chance(chance == yesChance_.end() ? 0.5 : chance->second);
        if (EndsProgram(text, yes) && !endingAllowed_.contains(text))
            yes = !yes;
        Record({kind, text, yes});
        return yes;
    }

    void Record(Shown box) {
        box.inDialog = dialogDepth > 0;
        shown.push_back(box);
        if (onShown)
            onShown(box);
    }

    RandomChoice& random_;
    std::map<QString, double> yesChance_;
    std::set<QString> endingAllowed_;
};

// Marks the boxes shown while it lives as belonging to a dialog.
class WorkingDialog {
public:
    explicit WorkingDialog(RandomMessageBoxes& boxes) : boxes_(boxes) { ++boxes_.dialogDepth; }
    ~WorkingDialog() { --boxes_.dialogDepth; }
    WorkingDialog(const WorkingDialog&) = delete;
    WorkingDialog& operator=(const WorkingDialog&) = delete;

private:
    RandomMessageBoxes& boxes_;
};

} // namespace fivaro::testing

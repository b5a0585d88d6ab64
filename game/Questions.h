#pragma once

#include "base/MessageBoxes.h"
#include "base/ModalRunner.h"

namespace fivaro {

// Every box and dialog the game opens goes through here, so that the game
// knows when one is open. A box's own event loop still delivers whatever
// reaches the main window by another way than its mouse and keys (a screen
// reader's action, a queued call); the game takes none of it meanwhile.
class Questions : public MessageBoxes, public ModalRunner {
public:
    Questions(MessageBoxes& boxes, ModalRunner& dialogs) : boxes_(boxes), dialogs_(dialogs) {}

    bool Open() const { return open_ > 0; }

    void Information(const QString& text) override;
    void Error(const QString& text) override;
    bool Confirm(const QString& text) override;
    bool AskInformation(const QString& text) override;
    void Hint(const QString& text) override;
    int Run(QDialog& dialog) override;

    // Counts whatever the caller shows meanwhile as open, for dialogs built
    // elsewhere that do not come through Run.
    class Scope {
    public:
        explicit Scope(Questions& questions) : open_(questions.open_) { ++open_; }
        ~Scope() { --open_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        int& open_;
    };

private:
    MessageBoxes& boxes_;
    ModalRunner& dialogs_;
    int open_ = 0;
};

} // namespace fivaro

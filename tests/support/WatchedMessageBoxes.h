#pragma once

#include <QString>

#include <functional>

#include "base/MessageBoxes.h"

namespace fivaro::testing {

// Passes every box on to the scripted boxes, first letting a test look at the
// window as it stands at the moment the box appears.
class WatchedMessageBoxes : public MessageBoxes {
public:
    explicit WatchedMessageBoxes(MessageBoxes& inner) : inner_(inner) {}

    std::function<void(const QString& text)> onShown;

    void Information(const QString& text) override {
        Watch(text);
        inner_.Information(text);
    }
    void Error(const QString& text) override {
        Watch(text);
        inner_.Error(text);
    }
    bool Confirm(const QString& text) override {
        Watch(text);
        return inner_.Confirm(text);
    }
    bool AskInformation(const QString& text) override {
        Watch(text);
        return inner_.AskInformation(text);
    }
    void Hint(const QString& text) override {
        Watch(text);
        inner_.Hint(text);
    }

private:
    void Watch(const QString& text) {
        if (onShown)
            onShown(text);
    }

    MessageBoxes& inner_;
};

} // namespace fivaro::testing

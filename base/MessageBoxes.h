#pragma once

#include <QString>

namespace fivaro {

// Every message box the game shows goes through this interface, so that the
// game's texts and answers can be scripted in tests.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // A refusal: information box with OK.
    virtual void Information(const QString& text) = 0;
    // An input or write error: error box with OK.
    virtual void Error(const QString& text) = 0;
    // A question: confirmation box with Yes and No; true for Yes.
    virtual bool Confirm(const QString& text) = 0;
    // The one question asked in an information box with Yes and No; true for Yes.
    virtual bool AskInformation(const QString& text) = 0;
    // The expert's advice: an information box titled "Hint" with OK.
    virtual void Hint(const QString& text) = 0;
};

} // namespace fivaro

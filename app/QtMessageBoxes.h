#pragma once

#include "base/MessageBoxes.h"

namespace fivaro {

// The message boxes of the desktop: the toolkit's standard icons, the titles
// "Information", "Error" and "Confirm", parented to whatever window is active.
class QtMessageBoxes : public MessageBoxes {
public:
    void Information(const QString& text) override;
    void Error(const QString& text) override;
    bool Confirm(const QString& text) override;
    bool AskInformation(const QString& text) override;
    void Hint(const QString& text) override;
};

} // namespace fivaro

#pragma once

class QLocale;

namespace fivaro {

// Installs the game's catalogue for the language the user reads, and Qt's own
// for the buttons of its boxes. English needs none: the texts in the code are
// the English ones.
void LoadTranslations(const QLocale& locale);

} // namespace fivaro

#pragma once

#include <optional>

namespace fivaro {

// Names the program, gives it its icon and look; call once the QApplication exists.
void SetUpApplication();

// Opens the main window on the desktop's own boxes and dialogs and runs the
// event loop until the program ends; returns the exit code.
int RunGame();

// As RunGame, where the main window with its frame fits the available area of
// its screen. Where it does not, nothing is shown: the scale factor is set
// down to one at which the window fits, for the QApplication made next, and
// no exit code is returned.
std::optional<int> RunGameIfItFits();

} // namespace fivaro

#pragma once

namespace fivaro {

// Names the program, gives it its icon and look; call once the QApplication exists.
void SetUpApplication();

// Opens the main window on the desktop's own boxes and dialogs and runs the
// event loop until the program ends; returns the exit code.
int RunGame();

} // namespace fivaro

#pragma once

namespace fivaro {

// Whether a window manager runs on the program's X screen. A window manager
// gives the keyboard back to a window when the dialog over it closes; without
// one nobody does. False on any other platform, where nothing can tell.
bool X11WindowManagerRunning();

} // namespace fivaro

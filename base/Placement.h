#pragma once

class QWidget;

namespace fivaro {

// Moves a top-level window to the middle of the available area of its
// screen (of its parent's screen while it has a parent). Moving it also keeps
// Qt from centring a dialog on its parent instead.
void CentreOnScreen(QWidget& window);

} // namespace fivaro

#pragma once

#include <QString>

namespace fivaro {

// A player's name set into other text ("Ann (12)", "Ann, Bob and Cid"). A name
// with right-to-left letters or directional controls is wrapped in directional
// isolates, so that it cannot reorder the text around it; any other name stays
// exactly as it is.
QString IsolatedName(const QString& name);

} // namespace fivaro

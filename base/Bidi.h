#pragma once

#include <QString>

namespace fivaro {

// A player's name set into other text ("Ann (12)", "Ann, Bob and Cid"). A name
// with right-to-left letters or directional controls is wrapped in directional
// isolates, so that it cannot reorder the text around it; any other name stays
// exactly as it is.
QString IsolatedName(const QString& name);

// What a screen reader is given of a text that may hold isolated names: the
// same text without the directional isolates (U+2066 to U+2069), which order
// it on the screen and would only be read out as noise.
QString WithoutIsolates(const QString& text);

} // namespace fivaro

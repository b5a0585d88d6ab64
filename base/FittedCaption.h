#pragma once

#include <QFont>
#include <QString>

class QFontMetrics;

namespace fivaro {

// A player's caption, the name or the name with the total ("Ann (12)"),
// shortened to a width: the name is cut inside with an ellipsis, keeping at
// least its first letter (the first in reading order, in either direction),
// and the total stays whole. Directional isolates around the name stay
// around what is left of it.
QString FittedCaption(const QString& caption, const QFontMetrics& metrics, int width);

// The narrowest the caption can be: its first letter, an ellipsis and the total.
QString ShortestCaption(const QString& caption);

// The font itself, or where its italic face lacks a letter of the text (the
// italic of Arial's twin has no Arabic and no CJK), the upright face: the
// fonts that supply such letters have no true italic to match.
QFont FontShowing(const QFont& font, const QString& text);

} // namespace fivaro

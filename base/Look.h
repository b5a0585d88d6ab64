#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

// The game's fonts and colours, named as its layouts name them. Fonts are
// given by family and character height in pixels; fontconfig picks the metric
// twins (Liberation Sans for Arial, Liberation Serif for Times New Roman).
namespace fivaro::look {

inline const QColor clBlack{0, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clTeal{0, 128, 128};
inline const QColor clSilver{192, 192, 192};
inline const QColor clGray{128, 128, 128};
inline const QColor clNavy{0, 0, 128};
inline const QColor clBlue{0, 0, 255};
inline const QColor clLime{0, 255, 0};
inline const QColor clAqua{0, 255, 255};

enum class Style { Regular, Bold, Italic, BoldItalic };

QFont Font(const QStringList& families, int pixels, Style style = Style::Regular);

QFont Arial(int pixels, Style style = Style::Regular);
QFont TimesNewRoman(int pixels, Style style = Style::Regular);
// The old system font was a bold sans of 13 pixels.
QFont SystemFont();
QFont MsSansSerif(int pixels, Style style = Style::Regular);

// The game's look is its own: its cards, dice table and dialogs are drawn in
// fixed colours, so every text and background comes from one light palette,
// whatever a desktop theme hands the program, light or dark. Every colour of
// every group is set, so that no role falls back to the theme's palette.
QPalette OwnPalette();
// Gives the palette to the application, to the classes a theme may give
// palettes of their own and to the tooltips, and gives it again whenever a
// theme hands its palettes over later.
void UseOwnPalette();

} // namespace fivaro::look

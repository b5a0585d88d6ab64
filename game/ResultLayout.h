#pragma once

#include <QFont>
#include <QString>

#include <cstdint>

class QDialog;
class QLabel;

namespace fivaro {

// What a result dialog shows, from top to bottom: a heading, the names, the
// words before the score, the score, and the OK button. The two dialogs
// differ only in these texts, the names' box and the spacing.
struct ResultLines {
    const char* headingName;
    QString heading;
    QString shownNames; // as the box is to show them, before it fits them in
    QString names;      // every name whole, as a screen reader hears them
    QFont namesFont;
    int namesHeight;
    const char* scoreLineName;
    QString scoreLine;
    std::int16_t score;
    int topMargin;
    int spacing;
};

inline constexpr int ResultLabelWidth = 250;

// The names as the box of this height shows them: wrapped between words where
// they fit so, else broken inside a word, and ending in an ellipsis where they
// need more lines than the box holds. A name that needs more than the box
// keeps its first letter.
QString FitIntoNameBox(const QString& names, const QFont& font, int boxHeight);

// Lays the lines out centred in the dialog, sizes it and centres it on the
// screen; returns the names' label.
QLabel* LayOutResult(QDialog& dialog, const ResultLines& lines, const QSize& size);

} // namespace fivaro

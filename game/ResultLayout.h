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
    QString shownNames;  // as the box can show them
    QString spokenNames; // every name, for a screen reader
    QFont namesFont;
    int namesHeight;
    const char* scoreLineName;
    QString scoreLine;
    std::int16_t score;
    int topMargin;
    int spacing;
};

inline constexpr int ResultLabelWidth = 250;

// Lays the lines out centred in the dialog, sizes it and centres it on the
// screen; returns the names' label.
QLabel* LayOutResult(QDialog& dialog, const ResultLines& lines, const QSize& size);

} // namespace fivaro

#include "scorecard/ScoreCellLabel.h"

#include <QMouseEvent>

#include <array>
#include <string_view>

namespace fivaro {

QString SpokenColumn(Column column) {
    static const std::array<QString, ColumnCount> Words{"single", "double", "triple"};
    return Words[static_cast<std::size_t>(column) - 1];
}

ScoreCellLabel::ScoreCellLabel(Category category, Column column, QWidget* parent)
    : QLabel(parent), category_(category), column_(column) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setAccessibleDescription("Double-click to score the dice here");
    UpdateAccessibleName();
}

void ScoreCellLabel::SetScoreText(const QString& text) {
    // setText leaves an unchanged label alone; clear() would repaint an empty
    // cell on every showing of the card.
    setText(text);
    UpdateAccessibleName();
}

// The colour is set apart from the text, and red marks a bonus Fivaro.
void ScoreCellLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        UpdateAccessibleName();
}

// Spoken as "Aces, double column, empty" or "Fives, triple column, 25, bonus Fivaro".
void ScoreCellLabel::UpdateAccessibleName() {
    const std::string_view caption = CategoryCaption(category_);
    QString name = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())) +
                   ", " + SpokenColumn(column_) + " column, ";
    if (text().isEmpty()) {
        name += "empty";
    } else {
        name += text();
        if (TextColor(*this) == look::clRed)
            name += ", bonus Fivaro";
    }
    setAccessibleName(name);
}

void ScoreCellLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked(this);
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace fivaro

#include "base/Labels.h"

namespace fivaro {

QColor TextColor(const QLabel& label) {
    return label.palette().color(QPalette::WindowText);
}

void SetTextColor(QLabel& label, const QColor& color) {
    // A new palette repaints the label and everything it propagates to.
    if (TextColor(label) == color)
        return;
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

QLabel* PlainLabel(QWidget* parent, const QString& name, const QFont& font, const QString& text,
                   Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setText(text);
    return label;
}

QLabel* PlacedLabel(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
                    const QString& text, Qt::Alignment alignment) {
    QLabel* label = PlainLabel(parent, name, font, text, alignment);
    label->setGeometry(geometry);
    return label;
}

} // namespace fivaro

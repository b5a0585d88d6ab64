#include "base/Labels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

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

void PlainTextLabel::paintEvent(QPaintEvent* event) {
    if (wordWrap() || textFormat() != Qt::PlainText) {
        QLabel::paintEvent(event);
        return;
    }
    if (text().isEmpty())
        return;
    if (laidOut_.text() != text() || laidFont_ != font()) {
        laidOut_.setTextFormat(Qt::PlainText);
        laidOut_.setText(text());
        laidOut_.prepare(QTransform(), font());
        laidFont_ = font();
        // Measured as QLabel measures: the advance, not the laid-out box,
        // which takes in an italic's overhang, and the font's height without
        // the pixel the box rounds up to.
        const QFontMetricsF metrics(font());
        laidSize_ = QSizeF(metrics.horizontalAdvance(text()), metrics.height());
    }

    // Placed as QLabel places its text, to the fraction of a pixel.
    const QRectF area = contentsRect();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal x = area.left();
    if (align & Qt::AlignRight)
        x = area.right() - laidSize_.width();
    else if (align & Qt::AlignHCenter)
        x = area.left() + (area.width() - laidSize_.width()) / 2;
    qreal y = area.top();
    if (align & Qt::AlignBottom)
        y = area.bottom() - laidSize_.height();
    else if (align & Qt::AlignVCenter)
        y = area.top() + (area.height() - laidSize_.height()) / 2;

    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.setClipRect(area);
    painter.drawStaticText(QPointF(x, y), laidOut_);
}

PlainTextLabel* PlainLabel(QWidget* parent, const QString& name, const QFont& font,
                           const QString& text, Qt::Alignment alignment) {
    auto* label = new PlainTextLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setText(text);
    return label;
}

PlainTextLabel* PlacedLabel(QWidget* parent, const QString& name, const QRect& geometry,
                            const QFont& font, const QString& text, Qt::Alignment alignment) {
    PlainTextLabel* label = PlainLabel(parent, name, font, text, alignment);
    label->setGeometry(geometry);
    return label;
}

} // namespace fivaro

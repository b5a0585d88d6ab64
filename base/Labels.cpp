#include "base/Labels.h"

#include <QFontMetricsF>

#include "base/FittedCaption.h"
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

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
    const QString shown = ShownText();
    if (shown.isEmpty())
        return;
    const QFont shownFont = ShownFont();
    if (laidOut_.text() != shown || laidFont_ != shownFont) {
        laidOut_.setTextFormat(Qt::PlainText);
        // Laid out from its left edge whatever its letters: a text of
        // right-to-left letters would otherwise end at the point it is drawn
        // at and run off the label's left side.
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        laidOut_.setTextOption(option);
        laidOut_.setText(shown);
        laidOut_.prepare(QTransform(), shownFont);
        laidFont_ = shownFont;
        // Measured as QLabel measures: the advance, not the laid-out box,
        // which takes in an italic's overhang, and the font's height without
        // the pixel the box rounds up to.
        const QFontMetricsF metrics(shownFont);
        laidSize_ = QSizeF(metrics.horizontalAdvance(shown), metrics.height());
        // A letter the font lacks comes from a fallback font, whose ascent
        // may be taller (CJK faces are) and would push the whole line down,
        // off the label's foot. The line keeps the baseline of the label's
        // own font, on which the fallback's letters sit as well.
        QTextLayout layout(shown, shownFont);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        laidRaise_ = std::max(0.0, line.ascent() - metrics.ascent());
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
    painter.setFont(shownFont);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.setClipRect(area);
    painter.drawStaticText(QPointF(x, y - laidRaise_), laidOut_);
}

QFont CaptionLabel::ShownFont() const {
    return FontShowing(font(), text());
}

QString CaptionLabel::ShownText() const {
    return FittedCaption(text(), QFontMetrics(ShownFont()), contentsRect().width());
}

namespace {

template <typename Label>
Label* MadeLabel(QWidget* parent, const QString& name, const QFont& font, const QString& text,
                 Qt::Alignment alignment) {
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setText(text);
    return label;
}

} // namespace

PlainTextLabel* PlainLabel(QWidget* parent, const QString& name, const QFont& font,
                           const QString& text, Qt::Alignment alignment) {
    return MadeLabel<PlainTextLabel>(parent, name, font, text, alignment);
}

PlainTextLabel* PlacedLabel(QWidget* parent, const QString& name, const QRect& geometry,
                            const QFont& font, const QString& text, Qt::Alignment alignment) {
    PlainTextLabel* label = PlainLabel(parent, name, font, text, alignment);
    label->setGeometry(geometry);
    return label;
}

CaptionLabel* PlacedCaptionLabel(QWidget* parent, const QString& name, const QRect& geometry,
                                 const QFont& font, Qt::Alignment alignment) {
    CaptionLabel* label = MadeLabel<CaptionLabel>(parent, name, font, {}, alignment);
    label->setGeometry(geometry);
    return label;
}

} // namespace fivaro

#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QSizeF>
#include <QStaticText>
#include <QString>

namespace fivaro {

// A label of one line of plain text. The card redraws its hundred labels with
// every entry and every change of tab; this one keeps its text laid out
// between paints instead of laying it out afresh each time. Wrapped text is
// left to QLabel.
class PlainTextLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // What is painted of the text.
    virtual QString ShownText() const { return text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual QFont ShownFont() const { return font(); }

private:
    QStaticText laidOut_;
    QFont laidFont_;
    QSizeF laidSize_;
    qreal laidRaise_ = 0;
};

// A label of a player's caption ("Ann (12)"): a caption wider than the label
// is shown with the name shortened inside and the total whole, and an italic
// font that lacks the name's letters gives way to the upright face. The
// label's text stays the whole caption, for screen readers and tests.
class CaptionLabel : public PlainTextLabel {
    Q_OBJECT
public:
    using PlainTextLabel::PlainTextLabel;

    QString ShownText() const override;

protected:
    QFont ShownFont() const override;
};

QColor TextColor(const QLabel& label);
void SetTextColor(QLabel& label, const QColor& color);

// A fixed label whose text may come from the players: shown as typed, never as
// markup or a mnemonic.
PlainTextLabel* PlainLabel(QWidget* parent, const QString& name, const QFont& font,
                           const QString& text = {}, Qt::Alignment alignment = Qt::AlignCenter);

// The same, at a fixed place and size within its parent, as every layout of
// the game gives its labels.
PlainTextLabel* PlacedLabel(QWidget* parent, const QString& name, const QRect& geometry,
                            const QFont& font, const QString& text = {},
                            Qt::Alignment alignment = Qt::AlignCenter);

// A caption label at a fixed place, laid out as PlacedLabel lays out its label.
CaptionLabel* PlacedCaptionLabel(QWidget* parent, const QString& name, const QRect& geometry,
                                 const QFont& font, Qt::Alignment alignment = Qt::AlignCenter);

} // namespace fivaro

#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

namespace fivaro {

QColor TextColor(const QLabel& label);
void SetTextColor(QLabel& label, const QColor& color);

// A fixed label whose text may come from the players: shown as typed, never as
// markup or a mnemonic.
QLabel* PlainLabel(QWidget* parent, const QString& name, const QFont& font,
                   const QString& text = {}, Qt::Alignment alignment = Qt::AlignCenter);

// The same, at a fixed place and size within its parent, as every layout of
// the game gives its labels.
QLabel* PlacedLabel(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
                    const QString& text = {}, Qt::Alignment alignment = Qt::AlignCenter);

} // namespace fivaro

#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cmath>

namespace fivaro {

// The pixel ratio of what a painter really paints on: the screen, or the image
// a widget is rendered into, which may have a ratio of its own.
inline qreal PaintedRatio(QPainter& painter) {
    return painter.paintEngine()->paintDevice()->devicePixelRatioF();
}

// A picture that never changes, drawn once per pixel ratio and copied on
// every paint after that. At a fractional ratio a widget may start between two
// device pixels, where a copy would blur; the picture is drawn afresh there.
class PictureCache {
public:
    template <typename Draw> void Paint(QWidget& widget, Draw draw) {
        QPainter painter(&widget);
        const qreal ratio = PaintedRatio(painter);
        if (ratio != std::floor(ratio)) {
            draw(painter);
            return;
        }
        if (drawn_.isNull() || drawn_.devicePixelRatio() != ratio) {
            drawn_ = QPixmap(widget.size() * ratio);
            drawn_.setDevicePixelRatio(ratio);
            drawn_.fill(Qt::transparent);
            QPainter drawing(&drawn_);
            draw(drawing);
        }
        painter.drawPixmap(0, 0, drawn_);
    }

private:
    QPixmap drawn_;
};

} // namespace fivaro

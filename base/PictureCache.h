#pragma once

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cmath>

namespace fivaro {

// A picture that never changes, drawn once per pixel ratio and copied on
// every paint after that. At a fractional ratio a widget may start between two
// device pixels, where a copy would blur; the picture is drawn afresh there.
class PictureCache {
public:
    template <typename Draw> void Paint(QWidget& widget, Draw draw) {
        const qreal ratio = widget.devicePixelRatioF();
        if (ratio != std::floor(ratio)) {
            QPainter painter(&widget);
            draw(painter);
            return;
        }
        if (drawn_.isNull() || drawn_.devicePixelRatio() != ratio) {
            drawn_ = QPixmap(widget.size() * ratio);
            drawn_.setDevicePixelRatio(ratio);
            drawn_.fill(Qt::transparent);
            QPainter painter(&drawn_);
            draw(painter);
        }
        QPainter(&widget).drawPixmap(0, 0, drawn_);
    }

private:
    QPixmap drawn_;
};

} // namespace fivaro

#pragma once

#include "base/PictureCache.h"
#include <QPainter>
#include <QWidget>

namespace fivaro {

// The game's logo on the scorecard panel, `Image3`: three dice showing five
// beside the title. Drawn as shapes on a transparent ground, so it stays sharp
// at any scale and the silver panel shows through. Filling the large
// anti-aliased title costs over a millisecond, and the card repaints on every
// turn, so the drawing is kept at the screen's pixel ratio and only redrawn
// when that ratio changes.
class LogoPicture : public QWidget {
    Q_OBJECT
public:
    explicit LogoPicture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static void DrawLogo(QPainter& painter);

    PictureCache drawn_;
};

} // namespace fivaro

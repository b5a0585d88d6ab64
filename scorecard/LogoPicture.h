#pragma once

#include <QWidget>

namespace fivaro {

// The game's logo on the scorecard panel, `Image3`: three dice showing five
// beside the title. Drawn as shapes on a transparent ground, so it stays sharp
// at any scale and the silver panel shows through.
class LogoPicture : public QWidget {
    Q_OBJECT
public:
    explicit LogoPicture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fivaro

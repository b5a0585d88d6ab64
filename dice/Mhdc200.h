#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>

class QPainter;

namespace fivaro {

// One die on the green table: a die seen from slightly above, its top side
// showing whether it is selected and its front face showing Value. It only
// shows what it is told and reports clicks; rolling and selecting are the main
// window's business. A new die is hidden until the first roll shows it.
class TMhDice : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(QColor TopSideColor READ TopSideColor WRITE setTopSideColor)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QColor RightSideColor READ RightSideColor WRITE setRightSideColor)
    Q_PROPERTY(QColor LeftSideColor READ LeftSideColor WRITE setLeftSideColor)
    Q_PROPERTY(QColor FillColor READ FillColor WRITE setFillColor)

public:
    static constexpr int Side = 64;

    explicit TMhDice(QWidget* parent = nullptr);

    // The die's place on the table, 1 to 5, by which a screen reader names it;
    // 0 leaves it unnumbered.
    int Number() const { return number_; }
    void SetNumber(int number);

    // Stored in 16 bits like the card's integers, so a wider value wraps.
    // Only 1 to 6 draw pips; any other value reads back as written and shows
    // a blank face.
    int Value() const { return value_; }
    void setValue(int value);

    // The selection mark; reads back exactly what was written, because the
    // game compares it with white and teal.
    QColor TopSideColor() const { return topSideColor_; }
    void setTopSideColor(const QColor& color);

    // The face behind the pips.
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& color);

    QColor RightSideColor() const { return rightSideColor_; }
    void setRightSideColor(const QColor& color);

    QColor LeftSideColor() const { return leftSideColor_; }
    void setLeftSideColor(const QColor& color);

    // The table around the die.
    QColor FillColor() const { return fillColor_; }
    void setFillColor(const QColor& color);

    // Whether the top side shows the mark the game reads as selected.
    bool Selected() const;

    // While the dice tumble through the passes of a roll, a screen reader is
    // not told of every face they pass through; once the die is at rest it
    // hears its new name once.
    void SetTumbling(bool tumbling);

    QSize sizeHint() const override { return {Side, Side}; }

    // A hidden die has not been rolled this turn: a screen reader hears no face.
    void setVisible(bool visible) override;

signals:
    // The player clicked the die, or pressed Space while it had the focus.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void DrawDie(QPainter& painter) const;
    void setColor(QColor& member, const QColor& color);
    void UpdateAccessibleName();
    // How to mark a die, once a game: see OnceAGameHint.
    void UpdateHint();

    int number_ = 0;
    std::int16_t value_ = 1;
    QColor topSideColor_{255, 255, 255};
    QColor backColor_{255, 255, 255};
    QColor rightSideColor_{255, 255, 255};
    QColor leftSideColor_{192, 192, 192};
    QColor fillColor_{0, 128, 0};
    bool leftPressed_ = false;
    bool tumbling_ = false;
};

} // namespace fivaro

#pragma once

#include <QWidget>

#include <array>
#include <functional>

#include "dice/DiceTable.h"
#include "rules/CategoryScoring.h"

namespace fivaro {

class TMhDice;

// "Dice: 2, 2, 5, 5, 5", as a screen reader hears the dice on the table.
QString SpokenFaces(const DiceFaces& faces);

// The five die controls on the table panel as the rolling reads and writes
// them: a face is a control's Value, a mark its teal top side.
class DiceControls : public DiceTable {
public:
    using PassShown = std::function<void(int pass)>;

    DiceControls(const std::array<TMhDice*, DiceCount>& dice, QWidget& table, PassShown passShown);

    int Face(int die) const override;
    void SetFace(int die, int face) override;
    bool IsSelected(int die) const override;
    void SetSelected(int die, bool selected) override;
    bool IsShown(int die) const override;
    void SetShown(bool shown) override;
    void PassRolled(int pass, int passes) override;

    // Whether a screen reader hears the faces after each roll, or only
    // finds them on the table.
    void TellFaces(bool tell) { tellFaces_ = tell; }

private:
    TMhDice& Die(int die) const { return *dice_.at(static_cast<std::size_t>(die)); }
    void AnnounceFaces();
    // What the table is called while it shows the dice.
    QString FacesName() const;

    std::array<TMhDice*, DiceCount> dice_;
    QWidget& table_;
    PassShown passShown_;
    bool tellFaces_ = true;
};

} // namespace fivaro

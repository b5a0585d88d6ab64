#pragma once

#include "rules/RollRules.h"

namespace fivaro {

// The five dice on the table as the rolling sees them. The die controls are
// the store of the faces and the marks: whatever sets a control's face or
// mark (the game, a test, an accessibility client) sets what the next roll
// and the next entry see. Dice are numbered 0 to DiceCount - 1 in the dice order.
class DiceTable {
public:
    virtual ~DiceTable() = default;

    virtual int Face(int die) const = 0;
    virtual void SetFace(int die, int face) = 0;
    virtual bool IsSelected(int die) const = 0;
    virtual void SetSelected(int die, bool selected) = 0;
    virtual bool IsShown(int die) const = 0;
    virtual void SetShown(bool shown) = 0;

    // A pass of a roll has given the dice their faces: the table shows them
    // and, unless this was the last pass, lets pending input run, so that a
    // die marked now changes what the next pass rolls.
    virtual void PassRolled(int pass, int passes) = 0;
};

} // namespace fivaro

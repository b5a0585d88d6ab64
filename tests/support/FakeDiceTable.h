#pragma once

#include <array>
#include <functional>

#include "dice/DiceTable.h"
#include "rules/CategoryScoring.h"

namespace fivaro::testing {

// Five dice in memory, for the game's model without any widget. A test may
// set faces and marks at any time, as a player or an accessibility client
// would on the real controls.
class FakeDiceTable : public DiceTable {
public:
    DiceFaces faces{1, 1, 1, 1, 1};
    std::array<bool, DiceCount> selected{};
    bool shown = false;
    int passes = 0;
    // Runs after every pass, as the input a real table lets in between passes.
    std::function<void(int pass)> betweenPasses;

    int Face(int die) const override { return faces.at(Slot(die)); }
    void SetFace(int die, int face) override { faces.at(Slot(die)) = face; }
    bool IsSelected(int die) const override { return selected.at(Slot(die)); }
    void SetSelected(int die, bool on) override { selected.at(Slot(die)) = on; }
    bool IsShown(int) const override { return shown; }
    void SetShown(bool on) override { shown = on; }
    void PassRolled(int pass, int) override {
        ++passes;
        if (betweenPasses)
            betweenPasses(pass);
    }

    void Select(std::initializer_list<int> dice) {
        for (int die : dice)
            selected.at(Slot(die)) = true;
    }

private:
    static std::size_t Slot(int die) { return static_cast<std::size_t>(die); }
};

} // namespace fivaro::testing

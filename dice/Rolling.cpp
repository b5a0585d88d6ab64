/*
 * Runs the rolls of a turn on a dice table that holds the faces and marks, while the roll count,
 * the mode and the two flags that block the button are kept here. StartRoll blocks the button,
 * checks the press and, unless refused, runs the passes and raises the count. FinishRoll must
 * follow even a refusal, because CanRoll stays false until it clears the press.
 */
#include "dice/Rolling.h"

#include <algorithm>

namespace fivaro {

Rolling::Rolling(DiceTable& table, FaceGenerator& faces) : table_(table), faces_(faces) {}

bool Rolling::CanRoll() const {
    return !pressed_ && !stopped_ && rollCount_ < RollsPerTurn;
}

int Rolling::ButtonRoll() const {
    // After one roll this gives 2; after three, min(4, 3) keeps it at 3.
    return std::min(rollCount_ + 1, RollsPerTurn);
}

DiceFaces Rolling::DiceValues() const {
    DiceFaces faces{};
    for (int die = 0; die < DiceCount; ++die)
        faces[static_cast<std::size_t>(die)] = table_.Face(die);
    return faces;
}

void Rolling::ToggleDie(int die) {
    table_.SetSelected(die, !table_.IsSelected(die));
}

void Rolling::DeselectAllDice() {
    for (int die = 0; die < DiceCount; ++die)
        table_.SetSelected(die, false);
}

int Rolling::SelectedDiceCount() const {
    int selected = 0;
    for (int die = 0; die < DiceCount; ++die)
        selected += table_.IsSelected(die) ? 1 : 0;
    return selected;
}

void Rolling::RollPasses(bool allDice) {
    // Read once: an option changed while the dice tumble takes effect with the
    // next roll, so that one roll follows one mode from its check to its end.
    const int passes = rollSteps_;
    const bool rollSelected = rollSelected_;
    // A refused press never gets here, so LastRolled then still describes the roll before it.
    lastRolled_ = {};
    for (int pass = 1; pass <= passes; ++pass) {
        // The marks are read afresh in every pass.
        for (int die = 0; die < DiceCount; ++die)
            if (allDice || DieRolls(table_.IsSelected(die), rollSelected, rollCount_)) {
                table_.SetFace(die, faces_.NextFace());
                lastRolled_[static_cast<std::size_t>(die)] = true;
            }
        table_.PassRolled(pass, passes);
    }
}

void Rolling::RollAllDice() {
    RollPasses(true);
}

RollRefusal Rolling::StartRoll() {
    pressed_ = true;
    UpdateRollButton();
    ShowDice();
    const RollRefusal refusal = CheckRoll(rollSelected_, rollCount_, SelectedDiceCount());
    if (refusal == RollRefusal::None) {
        RollPasses(false);
        // Raised after the passes, so that DieRolls is given the rolls made before this one, 0 in
        // a turn's first.
        ++rollCount_;
    }
    return refusal;
}

void Rolling::FinishRoll() {
    pressed_ = false;
    UpdateRollButton();
    DeselectAllDice();
}

void Rolling::SetRollCount(int rollCount) {
    rollCount_ = rollCount;
    // Only the stop is lifted; a press still under way keeps the button disabled until FinishRoll.
    stopped_ = false;
    UpdateRollButton();
}

void Rolling::Stop() {
    stopped_ = true;
    UpdateRollButton();
}

void Rolling::UpdateRollButton() {
    emit RollButtonChanged(ButtonRoll(), CanRoll());
}

} // namespace fivaro

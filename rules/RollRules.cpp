/*
 * Turns the dice marks, the mode and the roll count into two answers: whether one die changes and
 * whether a roll may start.
 */
#include "rules/RollRules.h"

namespace fivaro {

bool DieRolls(bool selected, bool rollSelected, int rollCount) {
    if (selected)
        return rollSelected;
    return !rollSelected || rollCount == 0;
}

RollRefusal CheckRoll(bool rollSelected, int rollCount, int selectedDice) {
    if (rollCount == 0)
        return RollRefusal::None;
    if (rollSelected && selectedDice == 0)
        return RollRefusal::NoDiceSelected;
    if (!rollSelected && selectedDice == DiceCount)
        return RollRefusal::AllDiceSelected;
    return RollRefusal::None;
}

} // namespace fivaro

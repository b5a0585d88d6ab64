/*
 * Picks the dice a roll changes and refuses the two selections for which DieRolls is false for
 * every die.
 */
#include "rules/RollRules.h"

namespace fivaro {

bool DieRolls(bool selected, bool rollSelected, int rollCount) {
    if (rollCount == 0)
        return true;
    // Rolling or keeping the selected dice are mirror cases, so one comparison serves both.
    return selected == rollSelected;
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

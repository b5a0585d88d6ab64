#pragma once

namespace fivaro {

inline constexpr int DiceCount = 5;
inline constexpr int RollsPerTurn = 3;
inline constexpr int NormalRollPasses = 7;
inline constexpr int QuickRollPasses = 1;

// Whether a die gets a new face in a pass of a roll. Decided afresh for every
// die and pass, so a die marked between passes changes what the rest roll.
// On a turn's first roll every die rolls, marked or not and whatever the
// mode, because the faces left from the previous turn mean nothing: a face
// kept into a first roll would be a roll the player never made.
bool DieRolls(bool selected, bool rollSelected, int rollCount);

enum class RollRefusal {
    None,
    NoDiceSelected,  // ROLL selected dice, but none is marked
    AllDiceSelected, // KEEP selected dice, but every die is marked
};

// From the second roll of a turn on, a roll that would change no die is refused.
RollRefusal CheckRoll(bool rollSelected, int rollCount, int selectedDice);

} // namespace fivaro

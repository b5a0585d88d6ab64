#pragma once

#include "expert/ExpertPlayer.h"

namespace fivaro {

// How well a computer opponent plays.
//   Easy:   keeps the dice of its most frequent face (of equal counts the higher
//           face) and rolls the others while rolls remain, then enters where
//           the dice add most to the grand total now.
//   Medium: searches every throw and keep of the turn exactly, but values an
//           entry only by what it adds to the grand total now.
//   Expert: the expert engine, which values the rest of the game as well.
enum class Strength { Easy, Medium, Expert };

// The step a computer of that strength takes, having rolled `rollsMade` times
// (1 to 3) this turn and seeing these faces: only ever an entry in an open cell
// when no roll is left. The same inputs give the same step; any number of
// threads may ask at once. Each step takes well under a millisecond. Throws
// std::invalid_argument as ExpertEngine::BestStep does.
ExpertStep ComputerStep(Strength strength, const TPlayerScores& card, const DiceFaces& dice,
                        int rollsMade);

} // namespace fivaro

#pragma once

#include <QString>

#include "expert/ExpertPlayer.h"
#include "rules/CategoryScoring.h"

namespace fivaro {

// What the expert would do, in plain words: "Roll the two dice showing 1 and
// 3 again." or "Enter 25 in Full house, triple column.", with the final score
// the game is expected to reach after it.
QString HintText(const ExpertAdvice& advice, const DiceFaces& dice);

// The hint before the first roll of a turn.
QString RollFirstText();

} // namespace fivaro

#pragma once

#include <QString>

#include <vector>

#include "expert/ExpertPlayer.h"
#include "rules/CategoryScoring.h"

namespace fivaro {

// What the expert would do, in plain words for the selection mode in force
// (rollSelected: the marked dice roll again; otherwise the marked dice stay):
// "Mark the dice showing 1 and 3 and roll.", "Keep the dice showing 5, 5
// and 6: mark them and roll." or "Enter 25 in Full house, triple
// column.", with the final score the game is expected to reach after it and
// the range nine games in ten end in.
QString HintText(const ExpertAdvice& advice, const DiceFaces& dice, bool rollSelected);

// The step alone in the same words: "Mark the dice showing 1 and 3 and roll."
QString StepText(const ExpertStep& step, const DiceFaces& dice, bool rollSelected);

// "1", "1 and 3", "1, 3 and 6": the faces in ascending order.
QString FaceList(std::vector<int> faces);

// The hint before the first roll of a turn.
QString RollFirstText();

} // namespace fivaro

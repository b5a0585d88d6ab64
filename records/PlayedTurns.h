#pragma once

#include <vector>

#include "expert/GameReview.h"
#include "records/RecordedGame.h"

namespace fivaro {

// Each seat's turns as its record played them, in turn order, for the
// expert's review: the entries that stand (StandingEntries), each with the
// rolls of its turn. A turn still in progress is left out.
std::vector<PlayedTurns> PlayedTurnsOf(const RecordedGame& game);

} // namespace fivaro

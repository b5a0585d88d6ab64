#pragma once

#include "expert/GameReview.h"
#include "rules/PlayerScores.h"

namespace fivaro {

// The card as it stood at the start of turn `turn` (from 0): the entries of
// the turns before it played through the rules, its totals computed.
TPlayerScores CardAsItStood(const PlayedTurns& turns, int turn);

} // namespace fivaro

#pragma once

#include <vector>

#include "options/Options.h"
#include "records/RecordedGame.h"
#include "rules/PlayerScores.h"

namespace fivaro {

// A recorded game as it stands at the start of the turn in progress.
struct ReplayedGame {
    // One card per seat, in turn order, named after its player.
    std::vector<TPlayerScores> cards;
    // The seat whose turn it is.
    int current = 0;
    // The options last in force.
    Options options;
};

// Plays the record through the rules: every entry that stands goes in with
// its faces, and an undo takes its player's last entry back. The scores are
// the rules', whatever the record says they were.
ReplayedGame Replay(const RecordedGame& game);

} // namespace fivaro

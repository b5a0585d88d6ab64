#pragma once

#include <cstddef>
#include <vector>

#include "records/RecordedGame.h"

namespace fivaro {

// An entry of a recorded game that was not taken back, with the rolls of its
// turn, each as the index of its action in the record.
struct StandingEntry {
    int seat = 0;
    std::size_t entry = 0;
    std::vector<std::size_t> rolls;
};

// The entries that stand, in the order they were made. An undo takes back its
// seat's last entry and gives that entry's rolls back to the turn, which goes
// on with the rolls that follow. An entry into a cell that an entry standing
// already fills, or by no seat of the game, is left out, as the rules would
// refuse it.
std::vector<StandingEntry> StandingEntries(const RecordedGame& game);

} // namespace fivaro

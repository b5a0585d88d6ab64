#pragma once

#include <vector>

namespace fivaro {

// Widths for things that share a row too narrow for all of them, such as the
// players' tabs: whatever needs no more than an equal share keeps what it
// wants, and the rest of the room is shared equally among the others, so that
// a single wide one cannot squeeze all the rest. None is given less than its
// least; where the least together need more than the room, each gets its
// least. Where everything fits, each gets what it wants.
std::vector<int> FairShares(const std::vector<int>& wanted, const std::vector<int>& least,
                            int room);

} // namespace fivaro

/*
 * Picks the leader and the ties from the final totals in one pass, and joins names for display.
 */
#include "rules/GameResult.h"

#include <cassert>

namespace fivaro {

GameResult FindGameResult(const std::vector<std::int16_t>& finalTotals) {
    assert(!finalTotals.empty());
    GameResult result;
    for (std::size_t player = 1; player < finalTotals.size(); ++player) {
        if (finalTotals[player] > finalTotals[result.leader]) {
            result.leader = player;
            // Ties with a beaten leader no longer count: totals 200, 250, 250, 300 put player 2 in
            // the list, and player 3 empties it.
            result.tied.clear();
        } else if (finalTotals[player] == finalTotals[result.leader]) {
            result.tied.push_back(player);
        }
    }
    return result;
}

std::string JoinTiedNames(const std::vector<std::string>& names, const std::string& between,
                          const std::string& beforeLast) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Of two names the second is already the last, so `between` goes unused.
        if (i > 0)
            joined += i + 1 == names.size() ? beforeLast : between;
        joined += names[i];
    }
    return joined;
}

} // namespace fivaro

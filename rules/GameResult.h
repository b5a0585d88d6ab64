#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fivaro {

// How a game ended, by indices into the players in tab order.
struct GameResult {
    std::size_t leader = 0;        // the first player with the highest total
    std::vector<std::size_t> tied; // the later players with the leader's total, in order

    friend bool operator==(const GameResult&, const GameResult&) = default;
};

// The leader and the tie list for the players' final totals; needs at least one.
GameResult FindGameResult(const std::vector<std::int16_t>& finalTotals);

// The names as the tie dialog reads them, with the words given for between the
// names and before the last one: "Ann and Bob", "Ann, Bob and Cid" with ", "
// and " and "; a single name as it is.
std::string JoinTiedNames(const std::vector<std::string>& names, const std::string& between,
                          const std::string& beforeLast);

} // namespace fivaro

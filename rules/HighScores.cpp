/*
 * Merges a game's final totals into the high-score rows.
 */
#include "rules/HighScores.h"

#include <algorithm>

namespace fivaro {

std::vector<HighScoreEntry> MergeHighScores(std::vector<HighScoreEntry> rows,
                                            const std::vector<PlayerFinal>& players,
                                            const std::string& date) {
    for (const PlayerFinal& player : players) {
        // The search sees players entered before this one, so of two new equal totals the earlier
        // in turn order stays ahead.
        const auto lower = std::find_if(rows.begin(), rows.end(), [&](const HighScoreEntry& row) {
            return row.Score < player.Total;
        });
        if (lower != rows.end())
            rows.insert(lower, HighScoreEntry{player.Name, player.Total, date});
    }
    // Cut only after the last player; a shorter table is not filled up.
    if (rows.size() > HighScoreRows)
        rows.resize(HighScoreRows);
    return rows;
}

} // namespace fivaro

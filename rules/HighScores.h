#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fivaro {

// One row of the high-score table while it is being merged.
struct HighScoreEntry {
    std::string Name;
    std::int16_t Score = 0;
    std::string Date;

    friend bool operator==(const HighScoreEntry&, const HighScoreEntry&) = default;
};

// A player's name and final total at the end of a game.
struct PlayerFinal {
    std::string Name;
    std::int16_t Total = 0;
};

inline constexpr int HighScoreRows = 10;

// What a row that holds no score reads as.
inline constexpr std::string_view EmptyHighScoreName = " --- ";
inline constexpr std::int16_t EmptyHighScore = 0;
inline constexpr std::string_view EmptyHighScoreDate = " --- ";

// Enters the players, in turn order, into the rows as they stand and returns the
// first HighScoreRows entries. A player goes in front of the first row scoring
// strictly less, so ties rank the older entry higher and an unsorted table is
// never reordered; a player that beats no row does not enter.
std::vector<HighScoreEntry> MergeHighScores(std::vector<HighScoreEntry> rows,
                                            const std::vector<PlayerFinal>& players,
                                            const std::string& date);

} // namespace fivaro

/*
 * Checks how the totals of a finished game are merged into the stored high score rows. Each case
 * gives the rows, the players in turn order and the names expected afterwards, and MergeHighScores
 * returns the new table. A name is looked up among the players first and then among the rows, and
 * the merged row must equal the entry found in full, not just in name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "rules/HighScores.h"

namespace fivaro {
// GoogleTest finds this by the namespace of its argument, so it must stay in fivaro beside
// HighScoreEntry.
void PrintTo(const HighScoreEntry& entry, std::ostream* out) {
    *out << '{' << entry.Name << ", " << entry.Score << ", " << entry.Date << '}';
}
} // namespace fivaro

using namespace fivaro;

namespace {

// Differs from the date in StoredTable, so a new entry cannot pass for a stored one.
const std::string Today = "Mar 07, 1996";

std::vector<HighScoreEntry> FreshTable() {
    return std::vector<HighScoreEntry>(
        HighScoreRows,
        {std::string(EmptyHighScoreName), EmptyHighScore, std::string(EmptyHighScoreDate)});
}

// Rows named R1, R2, ... after their place in the file, from an earlier game.
std::vector<HighScoreEntry> StoredTable(std::initializer_list<std::int16_t> scores) {
    std::vector<HighScoreEntry> rows;
    // The size before the push gives the place, so the first row is R1.
    for (std::int16_t score : scores)
        rows.push_back({std::string("R").append(std::to_string(rows.size() + 1)), score, "Jan 01, 1990"});
    return rows;
}

} // namespace

TEST(MergeHighScores, EachPlayerGoesBeforeTheFirstRowScoringLess) {
    struct Case {
        const char* what;
        std::vector<HighScoreEntry> rows;
        std::vector<PlayerFinal> players;
        // A player's name stands for the new entry, a row's name for that stored row.
        std::vector<std::string> expected;
    };
    // Players are placed one after another, each into the table the one before left. In the
    // unsorted case Ann's 40 goes before R3 with 30, the first row below it, then Bob's 55 goes
    // before R1 with 50. Each entry pushes the last row out, so R10 and R9 are gone.
    const Case cases[] = {
        {"a fresh table takes a positive total, never a total of 0",
         FreshTable(),
         {{"Ann", 120}, {"Bob", 0}},
         {"Ann", " --- ", " --- ", " --- ", " --- ", " --- ", " --- ", " --- ", " --- ", " --- "}},
        {"a total equal to row 10 stays out",
         StoredTable({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}),
         {{"Ann", 10}},
         {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10"}},
        {"a total equal to row 9 goes below it and row 10 drops out",
         StoredTable({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}),
         {{"Ann", 20}},
         {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "Ann"}},
        {"a total above every row leads and pushes the others down",
         StoredTable({100, 90, 80, 70, 60, 50, 40, 30, 20, 10}),
         {{"Ann", 150}},
         {"Ann", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9"}},
        {"equal totals of one game keep their turn order",
         StoredTable({200, 190, 180, 170, 160, 150, 140, 130, 120, 110}),
         {{"Ann", 300}, {"Bob", 250}, {"Cid", 300}},
         {"Ann", "Cid", "Bob", "R1", "R2", "R3", "R4", "R5", "R6", "R7"}},
        {"a row whose score was no number counts as 0",
         StoredTable({100, 90, 80, 0, 60, 50, 40, 30, 20, 10}),
         {{"Ann", 70}},
         {"R1", "R2", "R3", "Ann", "R4", "R5", "R6", "R7", "R8", "R9"}},
        {"rows out of order are walked as they stand, never sorted",
         StoredTable({50, 80, 30, 90, 70, 20, 10, 60, 40, 5}),
         {{"Ann", 40}, {"Bob", 55}},
         {"Bob", "R1", "R2", "Ann", "R3", "R4", "R5", "R6", "R7", "R8"}},
        {"negative totals stay out of a fresh table",
         FreshTable(),
         {{"Ann", -5}, {"Bob", -32768}},
         {" --- ", " --- ", " --- ", " --- ", " --- ", " --- ", " --- ", " --- ", " --- ",
          " --- "}},
        {"a negative total still beats a lower stored score",
         StoredTable({0, 0, 0, 0, 0, 0, 0, 0, 0, -50}),
         {{"Ann", -5}},
         {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "Ann"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<HighScoreEntry> merged = MergeHighScores(c.rows, c.players, Today);
        // The loop indexes the expected names by the merged rows, so the sizes must agree first.
        ASSERT_EQ(merged.size(), c.expected.size());
        for (std::size_t i = 0; i < merged.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            // Players are searched first, so a case must not give a player the name of a stored
            // row.
            const auto player =
                std::find_if(c.players.begin(), c.players.end(),
                             [&](const PlayerFinal& p) { return p.Name == c.expected[i]; });
            if (player != c.players.end()) {
                EXPECT_EQ(merged[i], (HighScoreEntry{player->Name, player->Total, Today}));
                continue;
            }
            // The empty rows of a fresh table share one name. The search stops at the first, which
            // serves for each of them because they are equal.
            const auto row =
                std::find_if(c.rows.begin(), c.rows.end(),
                             [&](const HighScoreEntry& r) { return r.Name == c.expected[i]; });
            // Stops before the end iterator would be dereferenced, when a case misspells a name.
            ASSERT_NE(row, c.rows.end()) << "the case names no row " << c.expected[i];
            EXPECT_EQ(merged[i], *row);
        }
    }
}

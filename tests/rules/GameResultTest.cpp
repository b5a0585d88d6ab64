/*
 * Checks who leads at the end of a game and how tied players are named. FindGameResult gives
 * places in the list of totals, counted from 0, while JoinTiedNames works on names.
 */
#include <gtest/gtest.h>

#include "rules/GameResult.h"

using namespace fivaro;

TEST(FindGameResult, TheFirstHighestTotalLeadsAndLaterEqualOnesTie) {
    struct Case {
        const char* what;
        std::vector<std::int16_t> totals;
        GameResult result;
    };
    // The leader is not repeated in the tie list. For 50, 50, 80, 80, player 0 leads with 1 tied
    // until 80 makes player 2 the leader and empties the list; player 3 then ties.
    const Case cases[] = {
        {"a clear winner in the middle", {90, 120, 110}, {1, {}}},
        {"first and last equal", {200, 100, 200}, {0, {2}}},
        {"an earlier lower total is not named", {100, 200, 200}, {1, {2}}},
        {"everyone equal", {150, 150, 150, 150}, {0, {1, 2, 3}}},
        {"a one-player game", {7}, {0, {}}},
        {"a higher total empties the tie list", {50, 50, 80, 10}, {2, {}}},
        {"a new leader gathers its own ties", {50, 50, 80, 80}, {2, {3}}},
        {"negative and zero totals", {-5, 0, -5, 0}, {1, {3}}},
        {"all at the lowest total", {-32768, -32768}, {0, {1}}},
        {"eight players equal",
         {300, 300, 300, 300, 300, 300, 300, 300},
         {0, {1, 2, 3, 4, 5, 6, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameResult result = FindGameResult(c.totals);
        EXPECT_EQ(result.leader, c.result.leader);
        EXPECT_EQ(result.tied, c.result.tied);
    }
}

// The last separator stands only before the final name, so one name gets none and two names get no
// comma.
TEST(JoinTiedNames, CommasBetweenAndAndBeforeTheLast) {
    struct Case {
        std::vector<std::string> names;
        const char* joined;
    };
    const Case cases[] = {
        {{"Ann"}, "Ann"},
        {{"Ann", "Bob"}, "Ann and Bob"},
        {{"Ann", "Bob", "Cid"}, "Ann, Bob and Cid"},
        {{"Ann", "Bob", "Cid", "Dee"}, "Ann, Bob, Cid and Dee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined);
        EXPECT_EQ(JoinTiedNames(c.names, ", ", " and "), c.joined);
    }
}

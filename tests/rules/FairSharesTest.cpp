/*
 * Runs FairShares over a table of wanted sizes, least sizes and a room, and compares the whole
 * vector, so the order of the shares counts as well as their sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/FairShares.h"

using namespace fivaro;

TEST(FairShares, GiveEachItsShareBeforeAnyIsCut) {
    struct Case {
        const char* what;
        std::vector<int> wanted, least;
        int room;
        // The shares add up to the room once something is cut, unless the least sizes alone exceed
        // it: 120 and 130 stay at 250 in a room of 200.
        std::vector<int> shares;
    };
    const Case cases[] = {
        {"all fit", {50, 60, 70}, {10, 10, 10}, 200, {50, 60, 70}},
        {"one wide among narrow ones", {40, 40, 300}, {10, 10, 10}, 200, {40, 40, 120}},
        {"two wide ones share what the narrow one leaves",
         {40, 300, 200},
         {10, 10, 10},
         200,
         {40, 80, 80}},
        {"the pixels left over go to the first cut",
         {300, 300, 300},
         {10, 10, 10},
         200,
         {67, 67, 66}},
        {"none below its least", {300, 300, 300}, {10, 10, 120}, 200, {40, 40, 120}},
        {"the least of all when they need more than the room",
         {300, 300},
         {120, 130},
         200,
         {120, 130}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FairShares(c.wanted, c.least, c.room), c.shares);
    }
}

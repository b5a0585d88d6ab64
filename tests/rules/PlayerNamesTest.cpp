#include <gtest/gtest.h>

#include "rules/PlayerNames.h"

using namespace fivaro;

TEST(SameName, OnlyTheCaseOfAToZIsIgnored) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"Ann", "Ann", true},
        {"Ann", "ANN", true},
        {"bob smith", "BOB SMITH", true},
        {"Ann", "Ann ", false},
        {" Ann", "Ann", false},
        {"Ann", "An", false},
        {"", "", true},
        {"", " ", false},
        {"Jürgen", "Jürgen", true},
        {"JÜRGEN", "jürgen", false},
        {"ä", "Ä", false},
        {"Ωmega", "ωMEGA", false},
        {"דנה", "דנה", true},
        {"🎲Ann", "🎲ANN", true},
        {"@[`{", "`{@[", false}, // a case bit apart, but not letters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(SameName(c.a, c.b), c.same);
        EXPECT_EQ(SameName(c.b, c.a), c.same);
    }
}

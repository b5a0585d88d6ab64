/*
 * Checks the two rules for names: which names are the same, and where a long one is cut. SameName
 * and FoldedName run over one table and must agree on every pair. CutToCharacters has a table of
 * its own, in which the limit counts characters while the strings hold UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/PlayerNames.h"
#include "tests/support/Repeat.h"

using namespace fivaro;

using fivaro::testing::Repeat;

// The folded name is the key the statistics count a player by: equal keys
// exactly where the names are the same player's.
TEST(SameName, OnlyTheCaseOfAToZIsIgnored) {
    // Only the 26 ASCII letters fold: blanks count wherever they stand, and letters such as ü and
    // Ω must match exactly.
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
        // The ends of the folded range, and the characters just outside it.
        {"a", "A", true},
        {"z", "Z", true},
        {"Zoe Lutz", "zOE lUTZ", true},
        {"`", "@", false},
        {"{", "[", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(SameName(c.a, c.b), c.same);
        // The order of the names must not matter, so each pair is also asked the other way round.
        EXPECT_EQ(SameName(c.b, c.a), c.same);
        EXPECT_EQ(FoldedName(c.a) == FoldedName(c.b), c.same);
    }
}

TEST(CutToCharacters, KeepsWholeCharactersUpToTheLimit) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    const std::string umlauts = Repeat("\xC3\xA4", 300);
    // Three dice take 12 bytes; a limit of 2 keeps 8 of them, where a cut by bytes would split the
    // first.
    const std::string dice = Repeat("\xF0\x9F\x8E\xB2", 3);
    const Case cases[] = {
        {"shorter", "abc", 5, "abc"},
        {"exactly the limit", "abcde", 5, "abcde"},
        {"longer", "abcdef", 5, "abcde"},
        {"empty", "", 5, ""},
        {"limit zero", "abc", 0, ""},
        {"two-byte letters", umlauts, 255, umlauts.substr(0, 255 * 2)},
        {"four-byte characters", dice, 2, dice.substr(0, 2 * 4)},
        {"multi-byte at the cut", "ab\xC3\xA4x", 3, "ab\xC3\xA4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CutToCharacters(c.text, c.limit), c.expected);
    }
}

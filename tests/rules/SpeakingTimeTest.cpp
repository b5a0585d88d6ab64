/*
 * Checks SpeakingTime, which estimates how long a screen reader needs for a line, in three ways.
 * Measured lines bound the estimate from both sides, pairs of texts that must take equally long
 * pin down what is counted, and comparisons show which way it moves with words, punctuation and
 * the rate. Apart from the last check, all run at the default rate.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "rules/SpeakingTime.h"

using namespace fivaro;
using namespace std::chrono_literals;

namespace {

// Lines as a screen reader says them, with the time a speech synthesiser took
// for each at 175 words a minute (espeak-ng, the role named first).
struct Measured {
    const char* text;
    // The lower bound for the estimate; the upper one lies 1500 ms above it, so a line measured at
    // 3080 ms must be given 3080 to 4580 ms.
    std::chrono::milliseconds spoken;
};

TEST(SpeakingTime, IsNeverShorterThanASynthesiserTookNorMuchLonger) {
    const Measured lines[] = {
        {"Computer 2 kept 5 and 5, rolled twice, entered 25 in Full house, triple column; total "
         "480.",
         9000ms},
        {"Current player: Computer 2.", 3080ms},
        {"Current player: Ann (480)", 3530ms},
        {"Dice: 4, 3, 6, 1, 3.", 4100ms},
        {"Computer rolled once, entered 0 in Fivaro!, single column; total 57.", 6480ms},
        {"25 in Full house, triple column; total 480.", 5280ms},
        {"Computer 2 behielt 5 und 5, würfelte zweimal, trug 25 bei Full House ein, dreifache "
         "Spalte; gesamt 480.",
         10210ms},
        {"Computer kept nothing, rolled three times, entered 12 in Twos, double column; total "
         "233.",
         8090ms},
        {"Am Zug: Computer 2.", 3070ms},
        {"Undone: Chance, triple column. Dice: 2, 3, 4, 5, 6", 6700ms},
    };
    for (const Measured& line : lines) {
        SCOPED_TRACE(line.text);
        const std::chrono::milliseconds estimate = SpeakingTime(line.text);
        EXPECT_GE(estimate, line.spoken);
        EXPECT_LE(estimate, line.spoken + 1500ms);
    }
}

// Lengths are compared with single letters, each of which counts as one word, so no time in
// milliseconds is fixed here. "480" equals three words, one for each digit. "würfelt" has seven
// letters in eight bytes and stays one word, while "würfelte" with eight letters counts as two;
// counting bytes would make both of them two.
TEST(SpeakingTime, CountsWhatIsSaidRatherThanHowItIsWritten) {
    const struct {
        const char* what;
        std::string text;
        std::string asLongAs;
    } cases[] = {
        {"a number digit by digit", "480", "a b c"}, {"a letter of two bytes once", "würfelt", "a"},
        {"a long word as two", "würfelte", "a b"},   {"spaces as nothing", "  a   b ", "a b"},
        {"brackets as nothing", "(480)", "480"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SpeakingTime(c.text), SpeakingTime(c.asLongAs));
    }
}

TEST(SpeakingTime, GrowsWithWordsAndPausesAndShrinksWithTheRate) {
    EXPECT_GT(SpeakingTime("a b"), SpeakingTime("a"));
    // The words are the same on both sides, so the comma and the full stop alone must add time.
    EXPECT_GT(SpeakingTime("a, b."), SpeakingTime("a b"));
    const std::string line = "Current player: Computer 2.";
    // Even an empty text takes some time, which is the fixed part of an estimate.
    const std::chrono::milliseconds margin = SpeakingTime("");
    EXPECT_GT(margin, 0ms) << "a reader names the role and pauses before the next line";
    EXPECT_LT(SpeakingTime(line, 2 * DefaultWordsPerMinute) - margin, SpeakingTime(line) - margin);
}

} // namespace

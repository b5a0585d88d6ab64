/*
 * Estimates speech time by splitting text at whitespace, counting each token as words, and adding
 * punctuation pauses and a fixed margin.
 */
#include "rules/SpeakingTime.h"

namespace fivaro {
namespace {

constexpr int LettersPerWord = 7;
constexpr std::chrono::milliseconds PunctuationPause{300};
constexpr std::chrono::milliseconds Margin{1200};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsPunctuation(char c) {
    return std::string_view(",;:.!?").find(c) != std::string_view::npos;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// One letter however many bytes UTF-8 spends on it.
bool StartsALetter(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so only a character's first byte counts.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// How many short words a stretch of text between spaces is said as.
int WordsIn(std::string_view token) {
    int digits = 0;
    int letters = 0;
    for (char c : token) {
        if (IsDigit(c))
            ++digits;
        else if (!IsPunctuation(c) && c != '(' && c != ')' && StartsALetter(c))
            ++letters;
    }
    // Rounds up: eight letters cost two words, punctuation alone none.
    return digits + (letters + LettersPerWord - 1) / LettersPerWord;
}

} // namespace

std::chrono::milliseconds SpeakingTime(std::string_view text, int wordsPerMinute) {
    int words = 0;
    int pauses = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        words += WordsIn(text.substr(start, end - start));
        for (std::size_t i = start; i < end; ++i)
            pauses += IsPunctuation(text[i]) ? 1 : 0;
        // Skips one space; a run of spaces gives empty tokens that add nothing.
        start = end + 1;
    }
    // Integer division drops the fraction, 342 ms at 175 words a minute; the rate must not be
    // zero.
    const std::chrono::milliseconds perWord{60'000 / wordsPerMinute};
    // At that rate "480," takes 3 * 342 + 300 + 1200 = 2526 ms.
    return words * perWord + pauses * PunctuationPause + Margin;
}

} // namespace fivaro

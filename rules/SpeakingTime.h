#pragma once

#include <chrono>
#include <string_view>

namespace fivaro {

// The rate a screen reader speaks at when nothing says otherwise.
constexpr int DefaultWordsPerMinute = 175;

// How long a screen reader takes to say a line of UTF-8 text at the given
// rate, so that what follows can wait for it. A number is said digit by digit
// at most ("480", "four hundred eighty"), a long word takes the time of one
// short word for each seven letters, and each punctuation mark is a short
// pause; the margin covers the role a reader names first and the gap before
// the next line.
std::chrono::milliseconds SpeakingTime(std::string_view text,
                                       int wordsPerMinute = DefaultWordsPerMinute);

} // namespace fivaro

#pragma once

#include <string>
#include <string_view>

namespace fivaro::testing {

// A piece of text written out the given number of times, for long inputs.
inline std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace fivaro::testing

#include "rules/PlayerNames.h"

#include <algorithm>

namespace fivaro {
namespace {

// Folding byte by byte is safe on UTF-8: every byte of a multi-byte character is
// 0x80 or above, so only the ASCII letters themselves can change.
char FoldAsciiLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, FoldAsciiLetter, FoldAsciiLetter);
}

} // namespace fivaro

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

std::string FoldedName(std::string_view name) {
    std::string folded(name.size(), '\0');
    std::ranges::transform(name, folded.begin(), FoldAsciiLetter);
    return folded;
}

std::string CutToCharacters(std::string_view text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > maxCharacters)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

} // namespace fivaro

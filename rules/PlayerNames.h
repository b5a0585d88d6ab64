#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fivaro {

// A game has one to eight players.
inline constexpr int MaxPlayers = 8;

// Whether two UTF-8 names belong to the same player: equal character by
// character, with each letter a to z taken as equal to its capital. Every other
// character, accented and non-Latin letters included, must match exactly.
bool SameName(std::string_view a, std::string_view b);

// The name with each letter a to z as its capital: two names are the same
// player's exactly when their folded names are equal, so it serves as a key.
std::string FoldedName(std::string_view name);

// The first maxCharacters characters of a UTF-8 text, never splitting a
// character. A byte that continues a character is not counted on its own.
std::string CutToCharacters(std::string_view text, std::size_t maxCharacters);

} // namespace fivaro

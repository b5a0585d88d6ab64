#pragma once

#include <string_view>

namespace fivaro {

// A game has one to eight players.
inline constexpr int MaxPlayers = 8;

// Whether two UTF-8 names belong to the same player: equal character by
// character, with each letter a to z taken as equal to its capital. Every other
// character, accented and non-Latin letters included, must match exactly.
bool SameName(std::string_view a, std::string_view b);

} // namespace fivaro

#pragma once

#include <string>

#include "expert/ComputerPlayers.h"

// Every strength of computer player, and its name for a test's trace.
namespace fivaro::testing {

inline constexpr Strength Strengths[] = {Strength::Easy, Strength::Medium, Strength::Expert};

inline std::string Named(Strength strength) {
    return strength == Strength::Easy ? "Easy" : strength == Strength::Medium ? "Medium" : "Expert";
}

} // namespace fivaro::testing

#pragma once

#include "game/GamePhase.h"

namespace fivaro::testing {

// Whether a game is going on in this phase: from its start to its last entry.
inline bool GameGoingOn(Phase phase) {
    return phase == Phase::Turn || phase == Phase::ComputerTurn || phase == Phase::Rolling ||
           phase == Phase::Confirming;
}

} // namespace fivaro::testing

#include "game/GamePhase.h"

namespace fivaro {

bool PhaseAllows(Phase phase, Input input) {
    switch (input) {
    case Input::Roll:
    case Input::Enter:
        return phase == Phase::Turn || phase == Phase::ComputerTurn;
    case Input::Undo:
    case Input::Hint:
        return phase == Phase::Turn;
    case Input::MarkDie:
        // Between the passes of a roll a die marked now changes what the
        // remaining passes roll.
        return phase == Phase::Turn || phase == Phase::ComputerTurn || phase == Phase::Rolling;
    case Input::ViewCard:
    case Input::Option:
    case Input::Help:
        return phase == Phase::Turn || phase == Phase::ComputerTurn || phase == Phase::Rolling ||
               phase == Phase::Finished;
    case Input::NewGame:
    case Input::ContinueGame:
    case Input::HighScores:
    case Input::Statistics:
    case Input::Review:
    case Input::About:
    case Input::Exit:
        // A roll must end first: its passes are running inside this input's handler.
        return phase == Phase::Turn || phase == Phase::ComputerTurn || phase == Phase::Finished;
    case Input::ChoosePlayers:
        return phase == Phase::NoGame;
    }
    return false;
}

} // namespace fivaro

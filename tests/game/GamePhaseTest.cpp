#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "game/GamePhase.h"

using namespace fivaro;

namespace {

constexpr std::array Phases{Phase::NoGame,  Phase::Turn,       Phase::ComputerTurn,
                            Phase::Rolling, Phase::Confirming, Phase::Finishing,
                            Phase::Finished};

struct InputRow {
    Input input;
    const char* name;
    // One mark per phase, in the order of Phases (NoGame, Turn, ComputerTurn, Rolling,
    // Confirming, Finishing, Finished): 'x' takes the input, '.' refuses it.
    std::string takes;
};

// What each phase takes, written out whole so that any one changed answer shows.
const std::array<InputRow, 16> Table{{
    {Input::Roll, "Roll", ".xx...."},
    {Input::MarkDie, "MarkDie", ".xxx..."},
    {Input::Enter, "Enter", ".xx...."},
    {Input::Undo, "Undo", ".x....."},
    {Input::ViewCard, "ViewCard", ".xxx..x"},
    {Input::NewGame, "NewGame", ".xx...x"},
    {Input::ContinueGame, "ContinueGame", ".xx...x"},
    {Input::ChoosePlayers, "ChoosePlayers", "x......"},
    {Input::Option, "Option", ".xxx..x"},
    {Input::Hint, "Hint", ".x....."},
    {Input::HighScores, "HighScores", ".xx...x"},
    {Input::Statistics, "Statistics", ".xx...x"},
    {Input::Review, "Review", ".xx...x"},
    {Input::About, "About", ".xx...x"},
    {Input::Help, "Help", ".xxx..x"},
    {Input::Exit, "Exit", ".xx...x"},
}};

TEST(GamePhaseTest, EveryPhaseTakesExactlyTheInputsOfItsColumn) {
    for (const InputRow& row : Table) {
        ASSERT_EQ(row.takes.size(), Phases.size()) << row.name;
        for (std::size_t column = 0; column < Phases.size(); ++column) {
            SCOPED_TRACE(std::string(row.name) + " in phase column " + std::to_string(column));
            EXPECT_EQ(PhaseAllows(Phases[column], row.input), row.takes[column] == 'x');
        }
    }
}

} // namespace

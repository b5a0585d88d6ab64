#pragma once

namespace fivaro {

// Where a game stands; it decides which input the game takes.
enum class Phase {
    NoGame,     // no players yet, or between two games
    Turn,       // a person's turn: rolling, marking dice, looking at cards, entering
    ComputerTurn, // a computer's turn: it rolls, marks and enters, people look on
    Rolling,    // the dice tumble, and their passes let other input run
    Confirming, // an entry waits for the player's Yes or No
    Finishing,  // the last entry is made: the result, the high scores, the next game
    Finished,   // the game is over and stays on the screen until a new one begins
};

// Everything that reaches the game from outside, however it comes in: a
// mouse, a key, a screen reader's action, a queued call or a computer player.
enum class Input {
    Roll,
    MarkDie,
    Enter,
    Undo,
    ViewCard,
    NewGame,
    ContinueGame,
    ChoosePlayers,
    Option,
    Hint,
    HighScores,
    Statistics,
    Review,
    About,
    Help,
    Exit,
};

// Who sends an input: the person at the computer, or a computer player.
enum class Sender { Person, Computer };

// Whether a game in this phase takes the input. While a box or dialog of the
// game is open it takes none at all; that is the caller's to add.
bool PhaseAllows(Phase phase, Input input);

} // namespace fivaro

/*
 * Holds the strings that tests match whole against the boxes the game shows, so a single differing
 * space counts as a mismatch.
 */
#pragma once

// The game's messages as a player reads them, written out once for every test
// that expects one, apart from the code that shows them.
namespace fivaro::testing {

// Adjacent literals join with nothing between them, so the space before a closing quote is part of
// the message, as are the two spaces after a full stop.
inline constexpr const char* NoDiceSelectedText =
    "You cannot roll the dice because there are no dice selected and you have chosen to ROLL "
    "selected dice.  If you prefer to KEEP selected dice, select \"KEEP selected dice\" on the "
    "Options menu!";
inline constexpr const char* AllDiceSelectedText =
    "You cannot roll the dice because they are all selected and you have chosen to KEEP selected "
    "dice.  If you prefer to ROLL selected dice, choose \"ROLL selected dice\" on the Options "
    "menu!";
inline constexpr const char* NotYourCardText =
    "You aren't on your scorecard!  Please select your own card before trying to score your roll.";
inline constexpr const char* NotRolledText =
    "You haven't even rolled yet!  You can't score until you roll the dice!";
inline constexpr const char* AlreadyScoredText = "You have already scored a roll in this position.";
inline constexpr const char* SatisfiedText = "Are you satisfied with your scoring choice?";
// No is the answer that ends the program here, whereas for the two quit questions it is Yes;
// RandomMessageBoxes::EndsProgram relies on that difference.
inline constexpr const char* PlayAgainText = "Would you like to play again?";
inline constexpr const char* SamePlayersText = "Do you want to play with the same players?";
inline constexpr const char* QuitGameText = "Do you want to quit the game?";
inline constexpr const char* QuitText = "Are you sure you want to quit?";
// RandomModalRunner expects this for names that differ only in the case of a to z, such as "ann"
// after "Ann".
inline constexpr const char* DuplicateNameText = "There is already a player with that name!";
inline constexpr const char* NoPlayerText = "You must first enter at least one player name!";
inline constexpr const char* ClearQuestion =
    "Are you sure you want to delete all previous high scores?";

} // namespace fivaro::testing

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "expert/ExpertPlayer.h"
#include "rules/CategoryScoring.h"
#include "rules/PlayerScores.h"
#include "rules/RollRules.h"

namespace fivaro {

// One roll of a played turn: which dice rolled and the five faces they left.
struct PlayedRoll {
    // Not read for a turn's first roll, when every die rolls; on a later roll a
    // die that did not roll keeps its face.
    std::array<bool, DiceCount> rolled{};
    DiceFaces faces{};
};

// One played turn: its one to three rolls and the cell the last one went in.
struct PlayedTurn {
    std::vector<PlayedRoll> rolls;
    Category category = Category::Aces;
    Column column = Column::Single;
};

// One player's turns in the order played, undone entries left out.
using PlayedTurns = std::vector<PlayedTurn>;

// The expert's view of one decision: the faces a roll left, the step the player
// took and the best one, each with the grand total the game is expected to end
// with after it.
struct ReviewedDecision {
    int turn = 0;      // from 0, the player's own turns
    int rollsMade = 1; // 1 to 3
    DiceFaces faces{};
    ExpertStep taken;
    ExpertStep best;
    // best.expectedFinal - taken.expectedFinal; 0 when the step taken is the
    // best or as good.
    double lost = 0;
    // The roll that left these faces: the expected final score once it had
    // landed (best.expectedFinal) less the one before it was rolled (that of
    // the step before, or of the start).
    double luck = 0;
};

// Per player: start + luck - lost == final, up to a double's rounding.
struct PlayerReview {
    std::vector<ReviewedDecision> decisions;
    // The expected final score before the game's first roll.
    double start = 0;
    double luck = 0;
    double lost = 0;
    // The card's grand total once it is full; for a card left unfinished, the
    // expected final score after its last entry.
    double final = 0;
    // The decisions that lost more than CostlyLoss points.
    int costlyDecisions = 0;
};

inline constexpr double CostlyLoss = 5;

struct GameReview {
    std::vector<PlayerReview> players;
};

// The review's figures in tenths of a point, each rounded on its own, and what
// the rounding leaves over, so that start + luck - lost + rounding == final
// holds for the figures as shown.
struct RoundedTally {
    long start = 0;
    long luck = 0;
    long lost = 0;
    long rounding = 0;
    long final = 0;
};
RoundedTally InTenths(const PlayerReview& player);

// Told after each decision how many of the game's decisions are reviewed;
// returns whether to go on.
using ReviewProgress = std::function<bool(int reviewed, int decisions)>;

// Reviews every decision of every player, each on the card their own turns
// made. Nothing (no review) when goOn said to stop. Throws
// std::invalid_argument for a turn without rolls or with more than three, a
// later roll that rolled no die or changed a die that did not roll, faces
// outside 1 to 6, an entry into a filled cell or more turns than cells.
std::optional<GameReview> ReviewGame(const std::vector<PlayedTurns>& players,
                                     const ReviewProgress& goOn = {},
                                     const ExpertEngine& engine = SharedExpertEngine());

} // namespace fivaro

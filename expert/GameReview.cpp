/*
 * Replays finished or unfinished games from their recorded rolls and splits the change in each
 * player's expected final score into luck and loss. ReviewGame first checks the turns and counts
 * the decisions, then plays each player's turns onto a fresh card, asking the engine for the
 * possible steps at each roll. StepTaken finds the recorded choice among them, and its value
 * becomes the baseline for the next roll's luck. The card changes once per turn, after the turn's
 * rolls are valued. InTenths turns the sums into figures for display.
 */
#include "expert/GameReview.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "expert/DiceHands.h"
#include "rules/Totals.h"

namespace fivaro {
namespace {

// Die i sets bit i, so rolling the first and fourth dice gives 1 + 8 = 9. The result, 0 to 31,
// indexes the 32 entries from DiceHands::Keeps.
int RerollBits(const std::array<bool, DiceCount>& reroll) {
    int bits = 0;
    for (std::size_t i = 0; i < reroll.size(); ++i)
        bits |= reroll[i] ? 1 << i : 0;
    return bits;
}

void CheckRolls(const PlayedTurn& turn) {
    if (turn.rolls.empty() || turn.rolls.size() > static_cast<std::size_t>(RollsPerTurn))
        throw std::invalid_argument("a turn has one to three rolls");
    // Starts at the second roll, since each check compares a roll with the one before it.
    for (std::size_t r = 1; r < turn.rolls.size(); ++r) {
        const PlayedRoll& roll = turn.rolls[r];
        if (RerollBits(roll.rolled) == 0)
            throw std::invalid_argument("a later roll rolls at least one die");
        for (std::size_t i = 0; i < roll.faces.size(); ++i)
            if (!roll.rolled[i] && roll.faces[i] != turn.rolls[r - 1].faces[i])
                throw std::invalid_argument("a die that does not roll keeps its face");
    }
}

// The step among `steps` that does what the player did: the same cell, or
// dice kept that show the same faces (whichever of equal dice they were).
ExpertStep StepTaken(const std::vector<ExpertStep>& steps, const PlayedTurn& turn,
                     std::size_t roll) {
    const bool enters = roll + 1 == turn.rolls.size();
    const DiceHands& hands = DiceHands::Get();
    const std::array<int, 32> keeps = hands.Keeps(turn.rolls[roll].faces);
    // What a roll was followed by is recorded in the next roll. An entry has no next roll, so the
    // mask stays empty and the kept hand goes unused.
    const std::array<bool, DiceCount> rerolled =
        enters ? std::array<bool, DiceCount>{} : turn.rolls[roll + 1].rolled;
    const int kept = keeps[static_cast<std::size_t>(RerollBits(rerolled))];
    for (ExpertStep step : steps) {
        if (enters && step.kind == ExpertStep::Enter && step.category == turn.category &&
            step.column == turn.column)
            return step;
        // Compares hands, not positions: with 4 4 1 2 3, rerolling either 4 keeps 1 2 3 4, so both
        // match the same step.
        if (!enters && step.kind == ExpertStep::Reroll &&
            keeps[static_cast<std::size_t>(RerollBits(step.reroll))] == kept) {
            // The returned step names the dice the player really rolled, while its value stays
            // that of the matched step.
            step.reroll = rerolled;
            return step;
        }
    }
    throw std::invalid_argument("an entry into a filled cell");
}

long Tenths(double points) {
    return std::lround(points * 10);
}

} // namespace

RoundedTally InTenths(const PlayerReview& player) {
    RoundedTally tally{Tenths(player.start), Tenths(player.luck), Tenths(player.lost), 0,
                       Tenths(player.final)};
    // With start 100.04, luck 0.04, lost 0 and final 100.08, the tenths are 1000, 0, 0 and 1001,
    // which leaves a rounding of 1.
    tally.rounding = tally.final - (tally.start + tally.luck - tally.lost);
    return tally;
}

std::optional<GameReview> ReviewGame(const std::vector<PlayedTurns>& players,
                                     const ReviewProgress& goOn, const ExpertEngine& engine) {
    // All input is checked before the engine is asked for anything, and the total is known before
    // the first progress call. Each roll counts as one decision, a reroll or an entry.
    int decisions = 0;
    for (const PlayedTurns& turns : players) {
        if (turns.size() > static_cast<std::size_t>(CellsPerCard))
            throw std::invalid_argument("a card takes one entry per cell");
        for (const PlayedTurn& turn : turns) {
            CheckRolls(turn);
            decisions += static_cast<int>(turn.rolls.size());
        }
    }

    GameReview review;
    int reviewed = 0;
    for (const PlayedTurns& turns : players) {
        PlayerReview& player = review.players.emplace_back();
        TPlayerScores card = NewPlayerCard("");
        player.start = engine.ExpectedFinalBeforeTurn(card);
        // What the game was expected to end with after the last step taken.
        double expected = player.start;
        for (std::size_t t = 0; t < turns.size(); ++t) {
            const PlayedTurn& turn = turns[t];
            for (std::size_t r = 0; r < turn.rolls.size(); ++r) {
                const int rollsMade = static_cast<int>(r) + 1;
                const std::vector<ExpertStep> steps =
                    engine.Steps(card, turn.rolls[r].faces, rollsMade);
                ReviewedDecision& decision = player.decisions.emplace_back();
                decision.turn = static_cast<int>(t);
                decision.rollsMade = rollsMade;
                decision.faces = turn.rolls[r].faces;
                decision.best = steps.front();
                decision.taken = StepTaken(steps, turn, r);
                // If 200 was expected, the best step now gives 210 and the one taken 207, then
                // luck is 10, lost is 3 and 207 carries on. The sums telescope, which keeps start
                // + luck - lost equal to the last expectation.
                decision.luck = decision.best.expectedFinal - expected;
                // The best step is the first, so nothing is lost below 0.
                decision.lost = decision.best.expectedFinal - decision.taken.expectedFinal;
                expected = decision.taken.expectedFinal;
                player.luck += decision.luck;
                player.lost += decision.lost;
                player.costlyDecisions += decision.lost > CostlyLoss ? 1 : 0;
                // Stopping drops the whole review, even when goOn declines after the last
                // decision.
                if (goOn && !goOn(++reviewed, decisions))
                    return std::nullopt;
            }
            // Must follow the roll loop: the turn's steps are all valued on the card as it stood
            // before this entry.
            EnterRoll(card, turn.category, turn.column, turn.rolls.back().faces);
        }
        // A full card's entry is valued by its grand total, which is what the
        // chain of expectations ends at.
        player.final = expected;
        if (card.IsFull())
            player.final = ComputeTotals(card).GrandTotal;
    }
    return review;
}

} // namespace fivaro

/*
 * Picks a computer player's next step, either dice to reroll or a cell to fill, by the strength
 * asked for. Easy keeps the commonest face while rolls remain and then takes the cell with the
 * largest immediate gain. Medium asks an engine built on GrandTotalNow, and Expert goes to
 * BestStep.
 */
#include "expert/ComputerPlayers.h"

#include <cstddef>
#include <stdexcept>

#include "rules/RollRules.h"
#include "rules/Totals.h"

namespace fivaro {
namespace {

// The cell where the dice add most to the grand total now; of equal cells the
// first in the card's order, column by column within a category.
ExpertStep BestEntryNow(const TPlayerScores& card, const DiceFaces& dice) {
    TPlayerScores scratch = card;
    const int now = ComputeTotals(scratch).GrandTotal;
    ExpertStep best;
    // Starts below zero so that a cell adding nothing can still be chosen when no other gains
    // more.
    int bestGain = -1;
    for (Category category : AllCategories)
        for (Column column : AllColumns) {
            if (!card.IsEmpty(category, column))
                continue;
            // EnterRoll writes into the card it is given, so each trial starts again from the real
            // one.
            scratch = card;
            const int score = EnterRoll(scratch, category, column, dice);
            const int gain = ComputeTotals(scratch).GrandTotal - now;
            if (gain > bestGain) {
                bestGain = gain;
                best.category = category;
                best.column = column;
                best.entryScore = score;
                // Read from scratch, after the entry; at 100 per weight, a marked cell in the
                // column numbered 2 reports 200.
                best.bonusFivaro =
                    scratch.Mark(category, column) && *scratch.Mark(category, column) == Marked
                        ? BonusFivaroPerWeight * static_cast<int>(column)
                        : 0;
                best.expectedFinal = now + gain;
            }
        }
    return best;
}

ExpertStep GreedyStep(const TPlayerScores& card, const DiceFaces& dice, int rollsMade) {
    CheckTurn(card, dice, rollsMade);
    std::array<int, 7> counts{};
    for (int die : dice)
        ++counts[static_cast<std::size_t>(die)];
    // Starting at 6 and replacing only on a strictly higher count gives ties to the higher face: 2
    // 2 5 5 1 keeps the fives and rerolls the other three.
    std::size_t kept = 6;
    for (std::size_t face = 5; face >= 1; --face)
        if (counts[face] > counts[kept])
            kept = face;
    if (rollsMade < RollsPerTurn && counts[kept] < DiceCount) {
        ExpertStep step;
        step.kind = ExpertStep::Reroll;
        for (std::size_t i = 0; i < dice.size(); ++i)
            step.reroll[i] = dice[i] != static_cast<int>(kept);
        return step;
    }
    return BestEntryNow(card, dice);
}

const ExpertEngine& WithinTurnEngine() {
    // Declared before the engine, so it exists when the engine is built and is destroyed after it.
    static const GrandTotalNow nowOnly;
    static const ExpertEngine engine(nowOnly);
    return engine;
}

} // namespace

ExpertStep ComputerStep(Strength strength, const TPlayerScores& card, const DiceFaces& dice,
                        int rollsMade) {
    switch (strength) {
    case Strength::Easy:
        return GreedyStep(card, dice, rollsMade);
    case Strength::Medium:
        return WithinTurnEngine().BestStep(card, dice, rollsMade).best;
    case Strength::Expert:
        break;
    }
    return BestStep(card, dice, rollsMade).best;
}

} // namespace fivaro

#pragma once

#include <array>
#include <span>
#include <vector>

#include "expert/FinalScoreSpreads.h"
#include "expert/LearnedCorrection.h"
#include "rules/CategoryScoring.h"
#include "rules/PlayerScores.h"

namespace fivaro {

// The best next step of a turn, for a player who wants the highest expected
// grand total at the end of the game.
struct ExpertStep {
    enum Kind { Reroll, Enter };
    Kind kind = Enter;
    // Reroll: the dice positions (in the dice order) to roll again; a window in
    // KEEP selected dice mode shows the others.
    std::array<bool, 5> reroll{};
    // Enter: the open cell and what the dice score there.
    Category category = Category::Aces;
    Column column = Column::Single;
    int entryScore = 0;
    // Enter: the bonus Fivaro the entry earns besides, 0 if none.
    int bonusFivaro = 0;
    // The grand total the game is expected to end with after this step.
    double expectedFinal = 0;
};

struct ExpertAdvice {
    ExpertStep best;
    // The next best steps, best first; each is a different cell or a different
    // set of dice kept.
    std::vector<ExpertStep> alternatives;
    // Nine games in ten that take the best step and play on as the expert
    // does end between these grand totals; both are best.expectedFinal when
    // the engine has no measured spreads.
    double likelyLow = 0;
    double likelyHigh = 0;
};

// What a card is still worth: the points it is expected to gain, beyond its
// grand total now, until it is full. Asked at the start of a turn, right after
// an entry. Implementations must be safe to call from several threads at once.
class CardValuation {
public:
    virtual ~CardValuation() = default;
    virtual double FutureGain(const TPlayerScores& card) const = 0;
};

// Blind to the rest of the game: a card is worth its grand total now.
class GrandTotalNow : public CardValuation {
public:
    double FutureGain(const TPlayerScores&) const override { return 0; }
};

class ColumnValues;

// The columns of a card valued apart.
//
// Each column is valued exactly as if it were played on its own (ColumnValues):
// the expected points its open cells still bring, upper bonus included, with
// every later roll chosen for that column alone. The card is worth its grand
// total now plus its columns' values, each times the column's weight.
// The search of a turn then uses the card's freedom to choose the column: it
// weighs every open cell of all three columns against each other.
//
// The bonus Fivaro joins the columns, so every column has two values: dead,
// when no bonus Fivaro is to come, and live, when the two other "Fivaro!" cells
// are filled and five alike entered for more than 0 earns 100 (times the weight)
// once the column's own "Fivaro!" cell is filled too. A column whose partners
// are filled takes its live value. Otherwise the bonus is expected to go live
// after about four turns for every "Fivaro!" cell open in the other columns,
// and the column takes its dead value plus the share of the remaining turns
// that would then be left, times the difference between live and dead. So
// filling a "Fivaro!" cell, even with 0, raises what the other columns are
// worth, the more the earlier it happens, and the search weighs that when it
// decides where a poor roll goes.
class ColumnsValuation : public CardValuation {
public:
    // The shared tables of every column state (SharedColumnValues.h).
    ColumnsValuation();
    // Tables that must hold every state of the cards valued; they must outlive
    // the valuation.
    explicit ColumnsValuation(const ColumnValues& values) : values_(values) {}

    double FutureGain(const TPlayerScores& card) const override;

private:
    const ColumnValues& values_;
};

// The expert's valuation of a card: its columns valued apart, with what that
// misses, as learned from its own games (LearnedCorrection.h), added.
class ExpertValuation : public CardValuation {
public:
    // On the shared tables of every column state, with the weights built in or
    // with others (one per feature, CardFeatures.h) that must outlive it.
    explicit ExpertValuation(std::span<const float> weights = BuiltInCorrectionWeights())
        : weights_(weights) {}

    double FutureGain(const TPlayerScores& card) const override;

private:
    ColumnsValuation columns_;
    std::span<const float> weights_;
};

class ExpertEngine {
public:
    // How many alternatives an advice lists at most.
    static constexpr int AlternativeCount = 4;

    // The expert valuation on the shared tables, with its measured spreads.
    ExpertEngine();
    // Any valuation, with the spreads measured for it if any; both must
    // outlive the engine.
    explicit ExpertEngine(const CardValuation& valuation,
                          const FinalScoreSpreads* spreads = nullptr);

    // The best step for the card's owner, who has rolled `rollsMade` times (1 to
    // 3) this turn and sees these faces. Every throw of the dice still to come
    // and every choice of dice to keep are searched exactly; what the card is
    // worth after the entry comes from the valuation. With three rolls made the
    // only steps are entries. Throws std::invalid_argument for a full card,
    // faces outside 1 to 6 or a roll count outside 1 to 3.
    ExpertAdvice BestStep(const TPlayerScores& card, const DiceFaces& dice, int rollsMade) const;

    // Every step open at that point, best first, as BestStep values them: each
    // entry in an open cell, and each distinct set of dice kept (one step for
    // each, with the first of equal dice kept).
    std::vector<ExpertStep> Steps(const TPlayerScores& card, const DiceFaces& dice,
                                  int rollsMade) const;

    // What BestStep's expected final scores are shifted by on this card, and
    // the range around them; nothing without spreads.
    FinalScoreSpread Spread(const TPlayerScores& card, int rollsMade) const;

    // The grand total the card is expected to end with, as the valuation
    // sees it, before the first roll of a turn: the turn's rolls searched
    // exactly, the valuation after its entry. A full card's grand total.
    double TurnValue(const TPlayerScores& card) const;

    // The same, shifted as BestStep's figures are at the turn's first roll, so
    // that it is what the best step then is expected to be worth; a full
    // card's grand total.
    double ExpectedFinalBeforeTurn(const TPlayerScores& card) const;

private:
    // Steps, every one shifted by `shift`, for a turn already checked.
    std::vector<ExpertStep> Steps(const TPlayerScores& card, const DiceFaces& dice, int rollsMade,
                                  double shift) const;

    const CardValuation& valuation_;
    const FinalScoreSpreads* spreads_;
};

// Throws std::invalid_argument unless the card has an open cell, the dice show
// 1 to 6 and the turn has had one to three rolls.
void CheckTurn(const TPlayerScores& card, const DiceFaces& dice, int rollsMade);

// The expert engine (ExpertEngine()), one shared by every caller.
const ExpertEngine& SharedExpertEngine();

// SharedExpertEngine().BestStep.
ExpertAdvice BestStep(const TPlayerScores& card, const DiceFaces& dice, int rollsMade);

} // namespace fivaro

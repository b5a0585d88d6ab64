/*
 * Ranks the steps open to a player in the middle of a turn by the grand total each should lead to.
 * EntryValues prices a throw in each open cell as the grand total after the entry plus the
 * valuation's FutureGain, and TurnSearch carries the best of those prices back through the rolls
 * left. Steps puts entries and rerolls in one sorted list, and BestStep takes its head and adds a
 * range from the measured spreads. The turn is checked before any of this, since the code below
 * indexes tables by its values.
 */
#include "expert/ExpertPlayer.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>

#include "expert/DiceHands.h"
#include "expert/LearnedCorrection.h"
#include "expert/SharedColumnValues.h"
#include "expert/TurnSearch.h"
#include "rules/RollRules.h"
#include "rules/Totals.h"

namespace fivaro {
namespace {

constexpr int MaxScore = HighestCategoryScore;
// The turns after which a "Fivaro!" cell still open is expected to be filled: a
// five alike goes there, and so does, with 0, one of the poor rolls that come
// every few turns once the bonus is worth waiting for.
constexpr double TurnsPerOpenFivaro = 4;
// One value per score and mark an entry in a cell can have.
constexpr int EntryKinds = 2 * (MaxScore + 1);

// A value counts only once its known flag is set; both arrays are indexed by EntryKind.
struct OpenCell {
    Category category;
    Column column;
    bool markable;
    std::array<double, EntryKinds> values;
    std::array<bool, EntryKinds> known{};
};

// A score of 25 maps to 50 unmarked and 51 marked. Scores must lie in 0 to MaxScore to stay inside
// the arrays.
std::size_t EntryKind(int score, bool marked) {
    return static_cast<std::size_t>(2 * score + (marked ? 1 : 0));
}

// What a card is worth after entering each throw in each open cell, from the
// rules' own entry and totals and the valuation; worked out once for each
// cell, score and mark.
class EntryValues {
public:
    // Keeps references to the card and the valuation, so both must outlive this object; trial
    // entries go into the scratch_ copy. Whether a throw is a bonus Fivaro depends on the card and
    // the faces but not on the cell, so it is worked out once for each throw.
    EntryValues(const TPlayerScores& card, const CardValuation& valuation)
        : card_(card), scratch_(card), valuation_(valuation) {
        const DiceHands& hands = DiceHands::Get();
        for (std::size_t t = 0; t < bonusNow_.size(); ++t)
            bonusNow_[t] =
                IsBonusFivaro(card, hands.Faces(DiceHands::FirstThrow + static_cast<int>(t)));
        for (Category category : AllCategories)
            for (Column column : AllColumns)
                if (card.IsEmpty(category, column))
                    cells_.push_back({category, column, CarriesBonusMark(category), {}, {}});
    }

    std::vector<OpenCell>& Cells() { return cells_; }
    bool BonusNow(int throwHand) const {
        return bonusNow_[static_cast<std::size_t>(throwHand - DiceHands::FirstThrow)];
    }

    // Many throws share a score in a cell, and the card after the entry depends only on score and
    // mark, so the costly valuation runs once for each such pair. The kind must tell apart all
    // that EnterRoll can write: if entries differed in anything else, one throw would be given
    // another's value.
    double Value(OpenCell& cell, int throwHand) {
        const DiceHands& hands = DiceHands::Get();
        const int score = hands.Score(throwHand, cell.category);
        const std::size_t kind =
            EntryKind(score, cell.markable && score != 0 && BonusNow(throwHand));
        if (!cell.known[kind]) {
            EnterRoll(scratch_, cell.category, cell.column, hands.Faces(throwHand));
            cell.values[kind] =
                ComputeTotals(scratch_).GrandTotal + valuation_.FutureGain(scratch_);
            // Takes the trial entry back, mark included, so that the next trial starts from the
            // card's own entries.
            scratch_.Score(cell.category, cell.column) = EmptyCell;
            if (std::int16_t* mark = scratch_.Mark(cell.category, cell.column))
                *mark = card_.Mark(cell.category, cell.column);
            cell.known[kind] = true;
        }
        return cell.values[kind];
    }

    // For every throw, the worth of its best entry.
    std::array<double, DiceHands::ThrowCount> BestEntries() {
        // Minus infinity lets the first real value win. A card without open cells would keep it
        // for every throw, so callers rule out full cards first.
        std::array<double, DiceHands::ThrowCount> best;
        best.fill(-std::numeric_limits<double>::infinity());
        for (OpenCell& cell : cells_)
            for (std::size_t t = 0; t < best.size(); ++t)
                best[t] =
                    std::max(best[t], Value(cell, DiceHands::FirstThrow + static_cast<int>(t)));
        return best;
    }

private:
    const TPlayerScores& card_;
    TPlayerScores scratch_;
    const CardValuation& valuation_;
    std::array<bool, DiceHands::ThrowCount> bonusNow_{};
    std::vector<OpenCell> cells_;
};

} // namespace

ColumnsValuation::ColumnsValuation() : ColumnsValuation(SharedColumnValues()) {}

// Gathers for each column the state its table is looked up by: a bit for each filled category
// (category 1 is bit 0) and the sum of its upper cells. It then blends the column's dead and live
// values and weights the result.
double ColumnsValuation::FutureGain(const TPlayerScores& card) const {
    std::array<std::uint16_t, ColumnCount> filled{};
    std::array<int, ColumnCount> upper{};
    std::array<bool, ColumnCount> fivaroFilled{};
    // Counts down by one for each filled cell, since a turn fills exactly one.
    int turnsLeft = CellsPerCard;
    for (Column column : AllColumns) {
        const auto k = static_cast<std::size_t>(column) - 1;
        for (Category category : AllCategories) {
            if (card.IsEmpty(category, column))
                continue;
            --turnsLeft;
            filled[k] |= static_cast<std::uint16_t>(1u << (static_cast<int>(category) - 1));
            if (SectionOf(category) == Section::Upper)
                upper[k] += card.Score(category, column);
        }
        fivaroFilled[k] = !card.IsEmpty(Category::Fivaro, column);
    }
    if (turnsLeft == 0)
        return 0;
    double gain = 0;
    for (std::size_t k = 0; k < ColumnCount; ++k) {
        // Wrapping round with % ColumnCount reaches the two other columns, which holds only while
        // there are three.
        const int othersOpen = (fivaroFilled[(k + 1) % ColumnCount] ? 0 : 1) +
                               (fivaroFilled[(k + 2) % ColumnCount] ? 0 : 1);
        const double dead = values_.Value(filled[k], upper[k], false);
        const double live = values_.Value(filled[k], upper[k], true);
        // With 20 turns left, one open "Fivaro!" cell elsewhere gives 1 - 4 / 20 = 0.8, and two
        // give 0.6. With two open and fewer than 8 turns left the figure would be negative, hence
        // the floor at 0.
        const double liveShare =
            othersOpen == 0 ? 1 : std::max(0.0, 1 - othersOpen * TurnsPerOpenFivaro / turnsLeft);
        // The column at index k has weight k + 1. Dead 100, live 150 and a share of 0.8 make 140,
        // which counts as 280 in the second column.
        gain += static_cast<double>(k + 1) * (dead + liveShare * (live - dead));
    }
    return gain;
}

double ExpertValuation::FutureGain(const TPlayerScores& card) const {
    return columns_.FutureGain(card) + LearnedCorrection(card, weights_);
}

// Runs ahead of the search because rollsMade - 1 later picks a row of the spreads and an open cell
// is needed for there to be any step at all.
void CheckTurn(const TPlayerScores& card, const DiceFaces& dice, int rollsMade) {
    if (rollsMade < 1 || rollsMade > RollsPerTurn)
        throw std::invalid_argument("advice needs one to three rolls made");
    if (card.IsFull())
        throw std::invalid_argument("a full card takes no more entries");
    for (int die : dice)
        if (die < 1 || die > 6)
            throw std::invalid_argument("a die shows 1 to 6");
}

ExpertEngine::ExpertEngine()
    : ExpertEngine(
          []() -> const CardValuation& {
              // The engine stores only a reference, so the valuation is a local static that
              // outlives the constructor call; engines built this way share it.
              static const ExpertValuation expert;
              return expert;
          }(),
          &MeasuredExpertSpreads()) {}

ExpertEngine::ExpertEngine(const CardValuation& valuation, const FinalScoreSpreads* spreads)
    : valuation_(valuation), spreads_(spreads) {}

// Without spreads the result is all zeros, so expectations stay unshifted and the likely range
// shrinks to the expectation itself. The gain is taken on the card as it stands before this turn's
// entry.
FinalScoreSpread ExpertEngine::Spread(const TPlayerScores& card, int rollsMade) const {
    if (!spreads_)
        return {};
    return SpreadOf(*spreads_, card, rollsMade, valuation_.FutureGain(card));
}

std::vector<ExpertStep> ExpertEngine::Steps(const TPlayerScores& card, const DiceFaces& dice,
                                            int rollsMade) const {
    CheckTurn(card, dice, rollsMade);
    return Steps(card, dice, rollsMade, Spread(card, rollsMade).shift);
}

// Prices entries with the dice as they lie and rerolls through the search. The shift comes in as
// an argument so that BestStep, which needs the whole spread anyway, values the card for it only
// once.
std::vector<ExpertStep> ExpertEngine::Steps(const TPlayerScores& card, const DiceFaces& dice,
                                            int rollsMade, double shift) const {
    const DiceHands& hands = DiceHands::Get();
    const int thrown = hands.Of(dice);
    const int rollsLeft = RollsPerTurn - rollsMade;

    EntryValues entries(card, valuation_);
    // With no roll left nothing reads the search's result, so pricing every throw is skipped and
    // the placeholders stay.
    std::array<double, DiceHands::ThrowCount> endValues;
    endValues.fill(-std::numeric_limits<double>::infinity());
    if (rollsLeft > 0)
        endValues = entries.BestEntries();
    TurnSearch search;
    search.Solve(endValues, rollsLeft);

    std::vector<ExpertStep> steps;
    // One step for each open cell; after BestEntries these values are already cached.
    for (OpenCell& cell : entries.Cells()) {
        ExpertStep step;
        step.kind = ExpertStep::Enter;
        step.category = cell.category;
        step.column = cell.column;
        step.entryScore = hands.Score(thrown, cell.category);
        // The same test as in EntryValues::Value, so the bonus shown agrees with the mark that was
        // priced.
        if (cell.markable && step.entryScore != 0 && entries.BonusNow(thrown))
            step.bonusFivaro = BonusFivaroPerWeight * static_cast<int>(cell.column);
        step.expectedFinal = entries.Value(cell, thrown);
        steps.push_back(step);
    }
    if (rollsLeft > 0) {
        const std::array<int, 32> keeps = hands.Keeps(dice);
        // Marks the hands already listed, so each set of kept dice appears once. With 4, 4, 1, 2,
        // 3, keeping a single 4 is choice 30 (first die) or 29 (second); 30 comes up first and
        // wins. Choice 0 is left out because it rerolls nothing.
        std::array<bool, DiceHands::Count> offered{};
        // From the highest choice down, so that of equal dice the first ones stay.
        for (std::size_t reroll = keeps.size() - 1; reroll >= 1; --reroll) {
            const int kept = keeps[reroll];
            if (offered[static_cast<std::size_t>(kept)])
                continue;
            offered[static_cast<std::size_t>(kept)] = true;
            ExpertStep step;
            step.kind = ExpertStep::Reroll;
            for (std::size_t i = 0; i < step.reroll.size(); ++i)
                step.reroll[i] = (reroll & (1u << i)) != 0;
            step.expectedFinal = search.KeepValue(kept, rollsLeft);
            steps.push_back(step);
        }
    }
    // Entries come first, so that a reroll must be worth more to be advised.
    std::stable_sort(steps.begin(), steps.end(), [](const ExpertStep& a, const ExpertStep& b) {
        return a.expectedFinal > b.expectedFinal;
    });
    // Adding the same amount to every step leaves the sorted order intact.
    for (ExpertStep& step : steps)
        step.expectedFinal += shift;
    return steps;
}

ExpertAdvice ExpertEngine::BestStep(const TPlayerScores& card, const DiceFaces& dice,
                                    int rollsMade) const {
    CheckTurn(card, dice, rollsMade);
    const FinalScoreSpread spread = Spread(card, rollsMade);
    const std::vector<ExpertStep> steps = Steps(card, dice, rollsMade, spread.shift);
    ExpertAdvice advice;
    // CheckTurn has made sure of an open cell, so there is at least one entry step and front()
    // exists.
    advice.best = steps.front();
    advice.likelyLow = advice.best.expectedFinal + spread.low;
    advice.likelyHigh = advice.best.expectedFinal + spread.high;
    // The best step is not counted: 13 steps give 4 alternatives, while a last open cell after the
    // third roll gives one step and none.
    const auto others =
        static_cast<std::ptrdiff_t>(std::min<std::size_t>(steps.size() - 1, AlternativeCount));
    advice.alternatives.assign(steps.begin() + 1, steps.begin() + 1 + others);
    return advice;
}

// A full card has no entry to search for, so its total is returned directly. Otherwise the search
// starts with every roll of the turn still to come.
double ExpertEngine::TurnValue(const TPlayerScores& card) const {
    if (card.IsFull()) {
        TPlayerScores totalled = card;
        return ComputeTotals(totalled).GrandTotal;
    }
    EntryValues entries(card, valuation_);
    TurnSearch search;
    search.Solve(entries.BestEntries(), TurnSearch::MaxRollsLeft);
    return search.OpeningValue();
}

double ExpertEngine::ExpectedFinalBeforeTurn(const TPlayerScores& card) const {
    const double value = TurnValue(card);
    // Uses the spread of the first roll, the stage the player reaches next.
    return card.IsFull() ? value : value + Spread(card, 1).shift;
}

const ExpertEngine& SharedExpertEngine() {
    // Built on the first call and kept to the end of the program; C++ has other threads wait while
    // a local static is being initialised.
    static const ExpertEngine engine;
    return engine;
}

ExpertAdvice BestStep(const TPlayerScores& card, const DiceFaces& dice, int rollsMade) {
    return SharedExpertEngine().BestStep(card, dice, rollsMade);
}

} // namespace fivaro

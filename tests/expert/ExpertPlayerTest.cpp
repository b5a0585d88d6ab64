#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "Outcomes.h"
#include "expert/ColumnValues.h"
#include "expert/ExpertPlayer.h"
#include "rules/Totals.h"

using namespace fivaro;
using fivaro::testing::BruteTurn;
using fivaro::testing::ForEachOutcome;
using fivaro::testing::RerollOf;

namespace {

// A future that depends on which cells are open and on the upper section, so
// that an engine which valued the wrong card after an entry would show it.
class CellCountingValuation : public CardValuation {
public:
    // An open cell adds a weight that differs by row and by column, so two cards with the same
    // number of open cells can still be worth different amounts. The 40 points are a step: 29 in
    // the single column's upper section adds nothing, 30 adds all of it. That makes the value
    // depend on the score entered and not only on the cell used.
    double FutureGain(const TPlayerScores& card) const override {
        double gain = 0;
        int upperSingle = 0;
        for (Category category : AllCategories)
            for (Column column : AllColumns) {
                // Scores are summed only for filled cells, because an open one holds the EmptyCell
                // marker instead of points.
                if (card.IsEmpty(category, column))
                    gain += static_cast<int>(column) * (3 + static_cast<int>(category));
                else if (category <= Category::Sixes && column == Column::Single)
                    upperSingle += card.Score(category, column);
            }
        return gain + (upperSingle >= 30 ? 40 : 0);
    }
};

// Cases keeps the addresses of these two, so they live at namespace scope and outlast the engines
// built on them.
const GrandTotalNow nowOnly;
const CellCountingValuation cellCounting;

// The generator is taken by reference and moves on with each call, so adding or reordering calls
// changes all cards and dice drawn after them. Distributions and shuffles may also differ between
// standard libraries for the same seed, which is why the tests compare with a computed value and
// not with recorded numbers.
DiceFaces RandomDice(std::mt19937& random) {
    std::uniform_int_distribution<int> face(1, 6);
    DiceFaces dice{};
    for (int& die : dice)
        die = face(random);
    return dice;
}

// A card with `entries` cells filled by random rolls in random open cells; with
// fivaroRowFirst the three "Fivaro!" cells are filled first, so that five alike
// earns a bonus Fivaro afterwards.
TPlayerScores RandomCard(std::mt19937& random, int entries, bool fivaroRowFirst = false) {
    TPlayerScores card = NewPlayerCard("Ann");
    std::vector<std::pair<Category, Column>> open;
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            open.emplace_back(category, column);
    std::shuffle(open.begin(), open.end(), random);
    if (fivaroRowFirst)
        std::stable_partition(open.begin(), open.end(),
                              [](const auto& cell) { return cell.first == Category::Fivaro; });
    for (std::size_t i = 0; i < static_cast<std::size_t>(entries); ++i)
        EnterRoll(card, open[i].first, open[i].second, RandomDice(random));
    return card;
}

// The best expected final of entering the dice now, trying every open cell
// through the rules' own entry and totals.
double BestEntry(const TPlayerScores& card, const DiceFaces& dice, const CardValuation& valuation) {
    // Any finite result beats this start value. A full card would return it unchanged, so callers
    // pass cards with at least one open cell.
    double best = -std::numeric_limits<double>::infinity();
    for (Category category : AllCategories)
        for (Column column : AllColumns) {
            if (!card.IsEmpty(category, column))
                continue;
            // Entering changes the card, so each trial starts from a fresh copy; otherwise the
            // cells tried earlier would count as filled.
            TPlayerScores after = card;
            EnterRoll(after, category, column, dice);
            best = std::max(best, ComputeTotals(after).GrandTotal + valuation.FutureGain(after));
        }
    return best;
}

// The same sum as in BestEntry, but for the one cell the step names, so alternatives can be
// checked as well as the best step.
double EntryValue(const TPlayerScores& card, const ExpertStep& step, const DiceFaces& dice,
                  const CardValuation& valuation) {
    TPlayerScores after = card;
    EnterRoll(after, step.category, step.column, dice);
    return ComputeTotals(after).GrandTotal + valuation.FutureGain(after);
}

// The best step comes first and the alternatives follow in the order advised; the tests of ranking
// rely on index 0 being the best.
std::vector<ExpertStep> AllSteps(const ExpertAdvice& advice) {
    std::vector<ExpertStep> steps{advice.best};
    steps.insert(steps.end(), advice.alternatives.begin(), advice.alternatives.end());
    return steps;
}

int Rerolled(const ExpertStep& step) {
    return static_cast<int>(std::count(step.reroll.begin(), step.reroll.end(), true));
}

// Seed, entries and fivaroRowFirst go to RandomCard and fix the card; the valuation is only
// pointed to, not owned.
struct EngineCase {
    const char* what;
    std::uint32_t seed;
    int entries;
    bool fivaroRowFirst;
    const CardValuation* valuation;
};

// Entries are filled cells out of 39, so 36 leaves three open and 33 leaves six. The test with two
// rolls left picks its case by index 5, so inserting a case above the last one changes the card it
// plays.
const EngineCase Cases[] = {
    {"new card, total now", 1, 0, false, &nowOnly},
    {"half full, total now", 2, 20, false, &nowOnly},
    {"half full, counting cells", 3, 19, false, &cellCounting},
    {"bonus Fivaro live, counting cells", 4, 24, true, &cellCounting},
    {"three cells open, total now", 5, 36, true, &nowOnly},
    {"six cells open, counting cells", 6, 33, true, &cellCounting},
};

// Dice that make a bonus Fivaro, a near straight and a pair: each asks for
// different entries and keeps.
const DiceFaces Throws[] = {{4, 4, 4, 4, 4}, {2, 3, 6, 4, 3}, {1, 5, 6, 1, 2}};

} // namespace

TEST(ExpertEngine, WithNoRollLeftItEntersWhereEveryOpenCellTriedFindsMost) {
    for (const EngineCase& c : Cases) {
        std::mt19937 random(c.seed);
        const TPlayerScores card = RandomCard(random, c.entries, c.fivaroRowFirst);
        const ExpertEngine engine(*c.valuation);
        for (const DiceFaces& dice : Throws) {
            SCOPED_TRACE(c.what);
            // Three rolls made means the turn must end here, so a reroll among the steps is an
            // error.
            const ExpertAdvice advice = engine.BestStep(card, dice, 3);
            const double best = BestEntry(card, dice, *c.valuation);
            EXPECT_DOUBLE_EQ(advice.best.expectedFinal, best);
            for (const ExpertStep& step : AllSteps(advice)) {
                // Stops the test at a reroll, since the checks below enter the dice in the step's
                // cell.
                ASSERT_EQ(step.kind, ExpertStep::Enter);
                EXPECT_EQ(step.entryScore, CategoryScore(step.category, dice));
                EXPECT_DOUBLE_EQ(step.expectedFinal, EntryValue(card, step, dice, *c.valuation));
            }
        }
    }
}

TEST(ExpertEngine, WithOneRollLeftEveryStepIsWorthWhatEveryOutcomeOfTheDiceGives) {
    for (const EngineCase& c : Cases) {
        std::mt19937 random(c.seed);
        const TPlayerScores card = RandomCard(random, c.entries, c.fivaroRowFirst);
        const ExpertEngine engine(*c.valuation);
        // One BruteTurn serves all throws of a card, so what it remembers is reused. Its answers
        // hold for this card and valuation only, hence a new one for each case.
        BruteTurn turn([&](const DiceFaces& dice) { return BestEntry(card, dice, *c.valuation); });
        for (const DiceFaces& dice : Throws) {
            SCOPED_TRACE(c.what);
            const ExpertAdvice advice = engine.BestStep(card, dice, 2);
            // Held(dice, 1) takes the maximum of entering now and all 31 choices of dice to
            // reroll. Averages may add up in a different order on the two sides, so the comparison
            // allows a small rounding difference.
            EXPECT_NEAR(advice.best.expectedFinal, turn.Held(dice, 1), 1e-9);
            for (const ExpertStep& step : AllSteps(advice)) {
                if (step.kind == ExpertStep::Enter) {
                    EXPECT_DOUBLE_EQ(step.expectedFinal,
                                     EntryValue(card, step, dice, *c.valuation));
                } else {
                    // The reroll marks refer to positions in the dice as passed to BestStep, so
                    // the same unsorted dice go to Average.
                    EXPECT_NEAR(step.expectedFinal, turn.Average(dice, step.reroll, 1), 1e-9);
                }
            }
        }
    }
}

// Here the engine is compared with itself one roll later. The test above ties the values with one
// roll left to brute force, so agreement here carries that over to two rolls left.
TEST(ExpertEngine, WithTwoRollsLeftAKeepIsWorthTheAverageOfTheBestStepsAfterIt) {
    const EngineCase& c = Cases[5];
    std::mt19937 random(c.seed);
    const TPlayerScores card = RandomCard(random, c.entries, c.fivaroRowFirst);
    const ExpertEngine engine(*c.valuation);
    int checked = 0;
    for (const DiceFaces& dice : Throws)
        for (const ExpertStep& step : AllSteps(engine.BestStep(card, dice, 1))) {
            // One or two dice give 6 or 36 outcomes, each costing a full BestStep; rerolling all
            // five would take 7776.
            if (step.kind != ExpertStep::Reroll || Rerolled(step) > 2)
                continue;
            double sum = 0;
            int outcomes = 0;
            ForEachOutcome(dice, step.reroll, [&](const DiceFaces& next) {
                sum += engine.BestStep(card, next, 2).best.expectedFinal;
                ++outcomes;
            });
            EXPECT_NEAR(step.expectedFinal, sum / outcomes, 1e-9);
            ++checked;
        }
    // Without this the test would pass with nothing compared if no step rerolled one or two dice.
    EXPECT_GT(checked, 0);
}

// What the expert learns from is what a turn is worth before its first roll,
// so it must be the exact expectation of three rolls played for the best entry.
TEST(ExpertEngine, ATurnIsWorthTheBestOfEveryRollStillToComeAndAFullCardItsTotal) {
    for (const EngineCase& c : Cases) {
        SCOPED_TRACE(c.what);
        std::mt19937 random(c.seed);
        const TPlayerScores card = RandomCard(random, c.entries, c.fivaroRowFirst);
        BruteTurn turn([&](const DiceFaces& dice) { return BestEntry(card, dice, *c.valuation); });
        // Opening() rolls all five dice with three rolls to make, which is the point before the
        // first roll that TurnValue describes.
        EXPECT_NEAR(ExpertEngine(*c.valuation).TurnValue(card), turn.Opening(), 1e-9);
    }
    std::mt19937 random(7);
    TPlayerScores full = RandomCard(random, CellsPerCard);
    const double total = ComputeTotals(full).GrandTotal;
    // With no cell left there is no turn to play, so the total must come back exactly. This
    // valuation can still report its 40 points on a full card, and they must not be added.
    EXPECT_EQ(ExpertEngine(cellCounting).TurnValue(full), total);
}

TEST(ExpertEngine, AdvisesOnlyOpenCellsAndRealRerollsBestFirst) {
    std::mt19937 random(20240615);
    const ExpertEngine engine(cellCounting);
    for (int round = 0; round < 20; ++round) {
        const TPlayerScores card = RandomCard(random, round * 2 % 39, round % 3 == 0);
        const DiceFaces dice = RandomDice(random);
        for (int rollsMade = 1; rollsMade <= 3; ++rollsMade) {
            SCOPED_TRACE("round " + std::to_string(round) + ", rolls made " +
                         std::to_string(rollsMade));
            const std::vector<ExpertStep> steps = AllSteps(engine.BestStep(card, dice, rollsMade));
            std::set<std::pair<Category, Column>> cells;
            std::set<std::multiset<int>> keeps;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                const ExpertStep& step = steps[i];
                if (i > 0) {
                    EXPECT_GE(steps[i - 1].expectedFinal, step.expectedFinal);
                }
                if (step.kind == ExpertStep::Enter) {
                    EXPECT_TRUE(card.IsEmpty(step.category, step.column));
                    EXPECT_EQ(step.entryScore, CategoryScore(step.category, dice));
                    EXPECT_TRUE(cells.insert({step.category, step.column}).second);
                } else {
                    EXPECT_LT(rollsMade, 3);
                    EXPECT_GE(Rerolled(step), 1);
                    std::multiset<int> kept;
                    for (std::size_t d = 0; d < dice.size(); ++d)
                        if (!step.reroll[d])
                            kept.insert(dice[d]);
                    EXPECT_TRUE(keeps.insert(kept).second);
                }
            }
        }
    }
}

// With one upper cell open, the dice showing its face are the ones to keep and
// all others to roll again, so every set of dice to roll again is the best step
// of some throw: one left out of those the engine weighs shows here.
TEST(ExpertEngine, EverySetOfDiceToRollAgainIsWeighed) {
    for (int face = 1; face <= 6; ++face) {
        const Category open = AllCategories[static_cast<std::size_t>(face - 1)];
        const int other = face % 6 + 1;
        TPlayerScores card = NewPlayerCard("Ann");
        for (Category category : AllCategories)
            for (Column column : AllColumns)
                card.Score(category, column) = 0;
        card.Score(open, Column::Single) = EmptyCell;
        const ExpertEngine engine(nowOnly);
        BruteTurn turn([&](const DiceFaces& dice) { return BestEntry(card, dice, nowOnly); });
        for (int bits = 1; bits < 32; ++bits) {
            const std::array<bool, 5> reroll = RerollOf(bits);
            DiceFaces dice{};
            for (std::size_t i = 0; i < dice.size(); ++i)
                dice[i] = reroll[i] ? other : face;
            for (int rollsMade = 1; rollsMade <= 2; ++rollsMade) {
                SCOPED_TRACE("face " + std::to_string(face) + ", reroll bits " +
                             std::to_string(bits) + ", rolls made " + std::to_string(rollsMade));
                const ExpertStep best = engine.BestStep(card, dice, rollsMade).best;
                ASSERT_EQ(best.kind, ExpertStep::Reroll);
                EXPECT_EQ(best.reroll, reroll);
                EXPECT_NEAR(best.expectedFinal, turn.Held(dice, 3 - rollsMade), 1e-9);
            }
        }
    }
}

// An entry says what bonus Fivaro it earns, as the card's totals count it.
TEST(ExpertEngine, AnEntryTellsTheBonusFivaroItEarns) {
    // Adds up the bonus Fivaro figures of the three columns, working on a copy so that the
    // caller's card stays as it was.
    const auto bonusFivaros = [](const TPlayerScores& card) {
        TPlayerScores counted = card;
        const CardTotals totals = ComputeTotals(counted);
        return totals.BonusFV[0] + totals.BonusFV[1] + totals.BonusFV[2];
    };
    struct Case {
        const char* what;
        // The "Fivaro!" cells filled beforehand, with their scores. A score of 0 still fills the
        // cell, so the first case counts as a full row.
        std::vector<std::pair<Column, int>> fivaroCells;
        DiceFaces dice;
    };
    const Case cases[] = {
        {"five alike, the Fivaro! row full",
         {{Column::Single, 50}, {Column::Double, 50}, {Column::Triple, 0}},
         {4, 4, 4, 4, 4}},
        {"five alike, one Fivaro! cell open",
         {{Column::Single, 50}, {Column::Double, 50}},
         {4, 4, 4, 4, 4}},
        {"no five alike",
         {{Column::Single, 50}, {Column::Double, 50}, {Column::Triple, 50}},
         {4, 4, 4, 4, 5}},
    };
    const ExpertEngine engine(nowOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPlayerScores card = NewPlayerCard("Ann");
        for (const auto& [column, score] : c.fivaroCells)
            card.Score(Category::Fivaro, column) = static_cast<std::int16_t>(score);
        card.Score(Category::Fours, Column::Double) = 16;
        int earning = 0;
        for (const ExpertStep& step : AllSteps(engine.BestStep(card, c.dice, 3))) {
            TPlayerScores after = card;
            EnterRoll(after, step.category, step.column, c.dice);
            // The expected bonus is the difference the entry makes to the card's totals, so a
            // bonus counted before the entry would not be credited to it.
            EXPECT_EQ(step.bonusFivaro, bonusFivaros(after) - bonusFivaros(card));
            earning += step.bonusFivaro > 0 ? 1 : 0;
        }
        // Some entry must earn a bonus exactly when all three "Fivaro!" cells are filled and the
        // dice are five fours. The throws differ only in their last die, so looking at dice[4] is
        // enough.
        EXPECT_EQ(earning > 0, c.fivaroCells.size() == 3 && c.dice[4] == 4);
    }
}

TEST(ExpertEngine, TheLastTwoTurnsOfAGameArePlayedExactly) {
    // Only Full house in the triple column and Fours in the single column are
    // open, and the "Fivaro!" row is full: five fours earn a bonus Fivaro. The expert
    // values the one cell left after the first entry by its column's table,
    // which is exact for one cell.
    TPlayerScores card = NewPlayerCard("Ann");
    // Scores are written straight into the cells, without EnterRoll, so the whole card is known;
    // the lines below then overwrite or reopen some of them.
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            card.Score(category, column) = CategoryScore(category, {2, 2, 2, 3, 3});
    for (Column column : AllColumns)
        card.Score(Category::Fivaro, column) = 0;
    card.Score(Category::FullHouse, Column::Triple) = EmptyCell;
    card.Score(Category::Fours, Column::Single) = EmptyCell;
    // The single column's upper section is 9 short of its bonus.
    card.Score(Category::Aces, Column::Single) = 3;
    // With 6 from the Twos filled above, the single column's upper section holds 3 + 6 + 12 + 15 +
    // 18 = 54. Three fours add 12 and reach the bonus, two fours add 8 and just miss it, so the
    // choice of cell and keep matters.
    card.Score(Category::Threes, Column::Single) = 12;
    card.Score(Category::Fives, Column::Single) = 15;
    card.Score(Category::Sixes, Column::Single) = 18;

    const auto all = ColumnValues::AllFilled;
    const auto bit = [](Category category) { return 1u << (static_cast<int>(category) - 1); };
    // The mask clears the bits of the two categories that are open somewhere on the card; the cast
    // brings the int result of the bit operations back to 16 bits.
    const ColumnValues values(
        static_cast<std::uint16_t>(all & ~bit(Category::Fours) & ~bit(Category::FullHouse)));
    const ColumnsValuation columns(values);
    const ExpertEngine engine(columns);

    // The first entry is tried in both cells, and what its last turn then
    // brings is played by brute force, once for each score and mark entered.
    std::map<std::tuple<Category, int, int>, double> lastTurnGains;
    // The category entered also tells which of the two cells is still open, and the rest of the
    // card is fixed. Category, score and mark therefore identify the last turn, and throws that
    // enter alike share one brute-force search.
    const auto lastTurnGain = [&](const TPlayerScores& after, Category category, Column column) {
        const auto key =
            std::make_tuple(category, after.Score(category, column), after.Mark(category, column));
        if (auto known = lastTurnGains.find(key); known != lastTurnGains.end())
            return known->second;
        BruteTurn lastTurn([&](const DiceFaces& dice) { return BestEntry(after, dice, nowOnly); });
        TPlayerScores counted = after;
        // What is stored is the gain over the total after the first entry, and the caller adds
        // that total back.
        return lastTurnGains[key] = lastTurn.Opening() - ComputeTotals(counted).GrandTotal;
    };
    BruteTurn firstTurn([&](const DiceFaces& dice) {
        double best = -std::numeric_limits<double>::infinity();
        for (const auto& [category, column] : {std::pair{Category::FullHouse, Column::Triple},
                                               std::pair{Category::Fours, Column::Single}}) {
            TPlayerScores after = card;
            EnterRoll(after, category, column, dice);
            // Total so far plus the gain of the last turn gives the expected final score, the same
            // quantity the engine reports.
            best = std::max(best, ComputeTotals(after).GrandTotal +
                                      lastTurnGain(after, category, column));
        }
        return best;
    });
    for (const DiceFaces& dice : Throws) {
        // One roll made leaves two, hence Held(dice, 2).
        EXPECT_NEAR(engine.BestStep(card, dice, 1).best.expectedFinal, firstTurn.Held(dice, 2),
                    1e-3);
    }
}

// The spreads of the card shift every step alike, so the ranking stays, and
// give the range around the best one: here a shift by the stage and by the
// card's open cells in the single column, a low end by the stage and a high
// end by the stage and the card's open cells in the triple column. With one
// cell left the expected final is exact and nothing is shifted.
TEST(ExpertEngine, TheSpreadsOfTheCardShiftItsStepsAndGiveTheRange) {
    FinalScoreSpreads spreads;
    for (std::size_t filled = 0; filled < spreads.size(); ++filled)
        for (std::size_t rolls = 0; rolls < RollsPerTurn; ++rolls)
            spreads[filled][rolls] = {{100.0 * static_cast<double>(filled) + 10.0 * rolls, 1},
                                      {-1.0 - static_cast<double>(filled)},
                                      {2.0 + rolls, 0, 0, 1}};
    const ExpertEngine plain(cellCounting);
    const ExpertEngine spread(cellCounting, &spreads);
    std::mt19937 random(99);
    for (int entries : {0, 17, 38}) {
        const TPlayerScores card = RandomCard(random, entries);
        const DiceFaces dice = RandomDice(random);
        int openSingle = 0, openTriple = 0;
        for (Category category : AllCategories) {
            openSingle += card.IsEmpty(category, Column::Single) ? 1 : 0;
            openTriple += card.IsEmpty(category, Column::Triple) ? 1 : 0;
        }
        for (int rollsMade = 1; rollsMade <= 3; ++rollsMade) {
            SCOPED_TRACE(std::to_string(entries) + " cells filled, rolls made " +
                         std::to_string(rollsMade));
            const ExpertAdvice before = plain.BestStep(card, dice, rollsMade);
            const ExpertAdvice after = spread.BestStep(card, dice, rollsMade);
            EXPECT_EQ(before.likelyLow, before.best.expectedFinal);
            EXPECT_EQ(before.likelyHigh, before.best.expectedFinal);
            const double shift = entries == CellsPerCard - 1
                                     ? 0
                                     : 100.0 * entries + 10.0 * (rollsMade - 1) + openSingle;
            const std::vector<ExpertStep> plainSteps = AllSteps(before);
            const std::vector<ExpertStep> shiftedSteps = AllSteps(after);
            ASSERT_EQ(plainSteps.size(), shiftedSteps.size());
            for (std::size_t i = 0; i < plainSteps.size(); ++i) {
                EXPECT_EQ(shiftedSteps[i].kind, plainSteps[i].kind);
                EXPECT_EQ(shiftedSteps[i].reroll, plainSteps[i].reroll);
                EXPECT_EQ(shiftedSteps[i].category, plainSteps[i].category);
                EXPECT_EQ(shiftedSteps[i].column, plainSteps[i].column);
                EXPECT_DOUBLE_EQ(shiftedSteps[i].expectedFinal,
                                 plainSteps[i].expectedFinal + shift);
            }
            EXPECT_DOUBLE_EQ(after.likelyLow, after.best.expectedFinal - 1.0 - entries);
            EXPECT_DOUBLE_EQ(after.likelyHigh,
                             after.best.expectedFinal + 1.0 + rollsMade + openTriple);
        }
    }
}

/*
 * Checks the computer players of every strength through ComputerStep, which takes a card, five
 * dice and the number of rolls made and returns either a reroll or an entry. Random positions test
 * the rules that all strengths must keep, and a table of chosen throws tests what sets Easy and
 * Medium apart. Expert is compared with the engine's own best step. The last test asks from
 * several threads at once and expects the same answers as from one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Strengths.h"
#include "expert/ComputerPlayers.h"
#include "rules/Totals.h"

using namespace fivaro;
using fivaro::testing::Named;
using fivaro::testing::Strengths;

namespace {

// One decision to be made: the card so far, the dice on the table, and the rolls already made this
// turn, from 1 to 3.
struct Position {
    TPlayerScores card;
    DiceFaces dice;
    int rollsMade;
};

// Positions from random play: cards with random entries in random cells,
// random faces and any roll of the turn.
std::vector<Position> RandomPositions(int count) {
    // The seed is fixed, so every call starts the same sequence. Each strength meets the same
    // positions, and a failure can be repeated.
    std::mt19937 random(77);
    // A card has 39 cells, so at most 38 entries leave one open and there is always a legal step.
    std::uniform_int_distribution<int> face(1, 6), rolls(1, 3), entries(0, 38);
    std::vector<Position> positions;
    for (int p = 0; p < count; ++p) {
        Position position{NewPlayerCard("Ann"), {}, rolls(random)};
        std::vector<std::pair<Category, Column>> cells;
        for (Category category : AllCategories)
            for (Column column : AllColumns)
                cells.emplace_back(category, column);
        std::shuffle(cells.begin(), cells.end(), random);
        // Counts down to 1, so cells[1] to cells[entries] are filled and cells[0] stays open. With
        // 38 entries the highest index is 38, the last cell. The shuffled list names each cell
        // once, so none is entered twice.
        for (int e = entries(random); e > 0; --e) {
            DiceFaces dice;
            for (int& die : dice)
                die = face(random);
            const auto& [category, column] = cells[static_cast<std::size_t>(e)];
            EnterRoll(position.card, category, column, dice);
        }
        for (int& die : position.dice)
            die = face(random);
        positions.push_back(position);
    }
    return positions;
}

// Turns die positions, counted from 0, into the flags of a step: {0, 3} gives true, false, false,
// true, false.
std::array<bool, 5> Rerolling(std::initializer_list<int> positions) {
    std::array<bool, 5> reroll{};
    for (int position : positions)
        reroll[static_cast<std::size_t>(position)] = true;
    return reroll;
}

} // namespace

TEST(ComputerPlayers, EveryStrengthEntersOnlyOpenCellsAndAlwaysAfterTheThirdRoll) {
    for (Strength strength : Strengths)
        for (const Position& position : RandomPositions(60)) {
            SCOPED_TRACE(Named(strength) + ", rolls made " + std::to_string(position.rollsMade));
            const ExpertStep step =
                ComputerStep(strength, position.card, position.dice, position.rollsMade);
            if (step.kind == ExpertStep::Reroll) {
                // After the third roll no reroll is left, so the step has to be an entry.
                EXPECT_LT(position.rollsMade, 3);
                EXPECT_TRUE(std::find(step.reroll.begin(), step.reroll.end(), true) !=
                            step.reroll.end())
                    << "a reroll rolls some die";
                // The category and column are checked only for an entry.
                continue;
            }
            EXPECT_TRUE(position.card.IsEmpty(step.category, step.column));
            // CategoryScore is given no column, so entryScore is expected to be the same for a
            // category in whichever column it is entered.
            EXPECT_EQ(step.entryScore, CategoryScore(step.category, position.dice));
        }
}

TEST(ComputerPlayers, EveryStrengthRefusesWhatNoTurnCanBe) {
    TPlayerScores full = NewPlayerCard("Ann");
    // Fills every cell with 0, which counts as an entry and not as an open cell, so the card has
    // no room left.
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            full.Score(category, column) = 0;
    const TPlayerScores fresh = NewPlayerCard("Ann");
    for (Strength strength : Strengths) {
        SCOPED_TRACE(Named(strength));
        // Each call has one bad argument and is otherwise valid: a full card, 0 rolls made, 4
        // rolls made, and a die showing 7. An exception can therefore come only from that
        // argument.
        EXPECT_THROW(ComputerStep(strength, full, {1, 2, 3, 4, 5}, 1), std::invalid_argument);
        EXPECT_THROW(ComputerStep(strength, fresh, {1, 2, 3, 4, 5}, 0), std::invalid_argument);
        EXPECT_THROW(ComputerStep(strength, fresh, {1, 2, 3, 4, 5}, 4), std::invalid_argument);
        EXPECT_THROW(ComputerStep(strength, fresh, {1, 2, 3, 4, 7}, 2), std::invalid_argument);
    }
}

// Easy keeps its most frequent face, Medium plays the turn for the best entry
// now, Expert looks beyond the turn: on a fresh card with 1, 2, 3, 4 and 6 and
// a roll left, Easy keeps the 6; Medium rolls it for the large straight (40 in
// the triple column with one chance in six, else the small straight's 30).
TEST(ComputerPlayers, EachStrengthPlaysAsItsDefinitionSays) {
    // The reroll is compared only for a Reroll row, the category and column only for an Enter row.
    // The fields that do not apply are left as {}.
    struct Case {
        const char* what;
        Strength strength;
        DiceFaces dice;
        int rollsMade;
        ExpertStep::Kind kind;
        std::array<bool, 5> reroll;
        Category category;
        Column column;
    };
    // In 2, 5, 5, 3, 5 the fives lie at positions 1, 2 and 4, so 0 and 3 are rolled. In 2, 2, 5,
    // 5, 1 the pairs tie and the fives win, so 0, 1 and 4 go. For Medium, keeping 1, 2, 3, 4 is
    // worth 40/6 + 30*5/6, about 31.7, before the column's factor, against 30 for entering the
    // small straight at once.
    const Case cases[] = {
        {"Easy keeps the most frequent face",
         Strength::Easy,
         {2, 5, 5, 3, 5},
         1,
         ExpertStep::Reroll,
         Rerolling({0, 3}),
         {},
         {}},
        {"Easy keeps the higher of equally frequent faces",
         Strength::Easy,
         {2, 2, 5, 5, 1},
         2,
         ExpertStep::Reroll,
         Rerolling({0, 1, 4}),
         {},
         {}},
        {"Easy keeps a single 6 of five different faces",
         Strength::Easy,
         {1, 2, 3, 4, 6},
         2,
         ExpertStep::Reroll,
         Rerolling({0, 1, 2, 3}),
         {},
         {}},
        {"Easy enters five alike at once",
         Strength::Easy,
         {3, 3, 3, 3, 3},
         1,
         ExpertStep::Enter,
         {},
         Category::Fivaro,
         Column::Triple},
        {"Easy enters where the grand total grows most",
         Strength::Easy,
         {6, 6, 6, 5, 5},
         3,
         ExpertStep::Enter,
         {},
         Category::ThreeOfAKind,
         Column::Triple},
        {"Medium rolls the 6 for the straight",
         Strength::Medium,
         {1, 2, 3, 4, 6},
         2,
         ExpertStep::Reroll,
         Rerolling({4}),
         {},
         {}},
        {"Medium takes the large straight at once",
         Strength::Medium,
         {1, 2, 3, 4, 5},
         1,
         ExpertStep::Enter,
         {},
         Category::LargeStraight,
         Column::Triple},
        {"Medium enters where the grand total grows most",
         Strength::Medium,
         {6, 6, 6, 5, 5},
         3,
         ExpertStep::Enter,
         {},
         Category::ThreeOfAKind,
         Column::Triple},
    };
    const TPlayerScores fresh = NewPlayerCard("Ann");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ExpertStep step = ComputerStep(c.strength, fresh, c.dice, c.rollsMade);
        // A step of the wrong kind ends the test here, since the comparisons below would then look
        // at fields that do not apply.
        ASSERT_EQ(step.kind, c.kind);
        if (c.kind == ExpertStep::Reroll) {
            EXPECT_EQ(step.reroll, c.reroll);
        } else {
            EXPECT_EQ(step.category, c.category);
            EXPECT_EQ(step.column, c.column);
        }
    }
}

// All four fields are compared whatever the kind of step, so Expert has to agree with the engine
// even in those the step does not use.
TEST(ComputerPlayers, ExpertTakesTheEnginesBestStep) {
    for (const Position& position : RandomPositions(20)) {
        const ExpertStep step =
            ComputerStep(Strength::Expert, position.card, position.dice, position.rollsMade);
        const ExpertStep best = BestStep(position.card, position.dice, position.rollsMade).best;
        EXPECT_EQ(step.kind, best.kind);
        EXPECT_EQ(step.reroll, best.reroll);
        EXPECT_EQ(step.category, best.category);
        EXPECT_EQ(step.column, best.column);
    }
}

// Several computers may decide at once, each as it would alone.
TEST(ComputerPlayers, ThreadsAskingAtOnceGetWhatOneThreadGets) {
    // Built once and only read afterwards, so the threads can share it without a lock.
    const std::vector<Position> positions = RandomPositions(30);
    const auto decideAll = [&](Strength strength) {
        std::vector<ExpertStep> steps;
        for (const Position& position : positions)
            steps.push_back(
                ComputerStep(strength, position.card, position.dice, position.rollsMade));
        return steps;
    };
    for (Strength strength : Strengths) {
        SCOPED_TRACE(Named(strength));
        // The answers of a single thread, taken before any other starts, are the measure for the
        // rest.
        const std::vector<ExpertStep> alone = decideAll(strength);
        // All four result lists exist before the first thread starts and the outer vector does not
        // grow, so the reference each thread holds stays valid. Each thread writes to its own list
        // alone.
        std::vector<std::vector<ExpertStep>> together(4);
        std::vector<std::thread> threads;
        for (auto& steps : together)
            threads.emplace_back([&] { steps = decideAll(strength); });
        // Every thread must have ended before its list is read, and a std::thread destroyed while
        // still joinable would end the program.
        for (std::thread& thread : threads)
            thread.join();
        for (const auto& steps : together)
            for (std::size_t i = 0; i < steps.size(); ++i) {
                EXPECT_EQ(steps[i].kind, alone[i].kind);
                EXPECT_EQ(steps[i].reroll, alone[i].reroll);
                EXPECT_EQ(steps[i].category, alone[i].category);
                EXPECT_EQ(steps[i].column, alone[i].column);
                // Compared exactly, without a tolerance: the same position must go through the
                // same arithmetic in any thread.
                EXPECT_EQ(steps[i].expectedFinal, alone[i].expectedFinal);
            }
    }
}

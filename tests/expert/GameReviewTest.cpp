/*
 * Plays seeded games of computer players, or builds turns by hand, and checks what ReviewGame
 * makes of them. PlayedGame records a game roll by roll while filling a card, so a review's final
 * total can be held against a card scored apart from it. The tests then cover the bookkeeping of
 * start, luck and loss, one wasted entry whose least cost can be worked out, the progress callback
 * with its power to stop, and the turns that are refused with an exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "Strengths.h"
#include "expert/ComputerPlayers.h"
#include "expert/DiceHands.h"
#include "expert/GameReview.h"
#include "rules/FaceGenerator.h"
#include "rules/Totals.h"

using namespace fivaro;
using fivaro::testing::Named;
using fivaro::testing::Strengths;

namespace {

// A whole game of one computer player as the review is given it, and the card
// it ends with.
PlayedTurns PlayedGame(Strength strength, std::uint32_t seed, TPlayerScores& card) {
    // Seeding makes the game repeatable, and players of different strengths given the same seed
    // open with the same five faces.
    FaceGenerator faces(seed);
    PlayedTurns turns;
    card = NewPlayerCard("Ann");
    for (int t = 0; t < CellsPerCard; ++t) {
        PlayedTurn& turn = turns.emplace_back();
        PlayedRoll roll;
        roll.rolled.fill(true);
        for (int& die : roll.faces)
            die = faces.NextFace();
        turn.rolls.push_back(roll);
        // The only way out is an Enter step. The roll count handed to ComputerStep is 1 after the
        // opening roll and grows by one with each reroll.
        for (;;) {
            const ExpertStep step = ComputerStep(strength, card, turn.rolls.back().faces,
                                                 static_cast<int>(turn.rolls.size()));
            if (step.kind == ExpertStep::Enter) {
                turn.category = step.category;
                turn.column = step.column;
                // The card must be filled before the next turn starts, since ComputerStep decides
                // from the cells already used.
                EnterRoll(card, step.category, step.column, turn.rolls.back().faces);
                break;
            }
            // Starting from a copy carries over the faces of the dice that stay; ReviewGame
            // refuses a roll in which an unmarked die has changed.
            PlayedRoll next = turn.rolls.back();
            next.rolled = step.reroll;
            for (std::size_t i = 0; i < next.faces.size(); ++i)
                if (step.reroll[i])
                    next.faces[i] = faces.NextFace();
            turn.rolls.push_back(next);
        }
    }
    return turns;
}

// Tells whether two rerolls keep the same dice, whichever of several equal dice they pick. With
// faces 3 3 1 2 5, rolling the first die is mask 1 and rolling the second is mask 2, yet both keep
// 1 2 3 5, so comparing the marks themselves would report a false difference.
bool SameKept(const ExpertStep& a, const ExpertStep& b, const DiceFaces& faces) {
    const std::array<int, 32> keeps = DiceHands::Get().Keeps(faces);
    int bitsA = 0, bitsB = 0;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        bitsA |= a.reroll[i] ? 1 << i : 0;
        bitsB |= b.reroll[i] ? 1 << i : 0;
    }
    return keeps[static_cast<std::size_t>(bitsA)] == keeps[static_cast<std::size_t>(bitsB)];
}

// Every player's figures add up, whoever played: what the rolls brought and the
// decisions lost lead from the start to the final total, which is the card's
// grand total; the expert's own steps lose nothing, and each is the best.
TEST(GameReview, StartPlusLuckLessLostIsTheFinalTotalAndTheExpertLosesNothing) {
    std::vector<PlayedTurns> players;
    std::vector<TPlayerScores> cards;
    // Strengths vary fastest, so player p has strength p modulo the number of strengths: player 4
    // is the second strength with the second seed. The lookup in the loop below relies on this
    // order.
    for (std::uint32_t seed : {11u, 12u})
        for (Strength strength : Strengths)
            players.push_back(PlayedGame(strength, seed, cards.emplace_back()));
    const std::optional<GameReview> review = ReviewGame(players);
    ASSERT_TRUE(review);
    ASSERT_EQ(review->players.size(), players.size());
    for (std::size_t p = 0; p < players.size(); ++p) {
        const Strength strength = Strengths[p % std::size(Strengths)];
        SCOPED_TRACE(Named(strength) + ", player " + std::to_string(p));
        const PlayerReview& player = review->players[p];
        EXPECT_EQ(player.final, ComputeTotals(cards[p]).GrandTotal);
        EXPECT_NEAR(player.start + player.luck - player.lost, player.final, 1e-6);
        // Figures rounded one by one need not add up, and the rounding term takes the difference.
        // Rounded to the nearest tenth, 200.04 + 10.04 - 5.08 = 205 becomes 2000 + 100 - 51 = 2049
        // against 2050, so the term is 1. Three errors of at most half a tenth cannot make a
        // whole-number gap above 1.
        const RoundedTally tally = InTenths(player);
        EXPECT_EQ(tally.start + tally.luck - tally.lost + tally.rounding, tally.final);
        EXPECT_LE(std::abs(tally.rounding), 1);

        double luck = 0, lost = 0;
        int costly = 0;
        std::size_t rolls = 0;
        for (const PlayedTurn& turn : players[p])
            rolls += turn.rolls.size();
        // Each roll is followed by one decision, either a reroll or the entry, so a turn of three
        // rolls gives two rerolls and one entry.
        ASSERT_EQ(player.decisions.size(), rolls);
        for (const ReviewedDecision& decision : player.decisions) {
            EXPECT_GE(decision.lost, 0);
            EXPECT_DOUBLE_EQ(decision.lost,
                             decision.best.expectedFinal - decision.taken.expectedFinal);
            luck += decision.luck;
            lost += decision.lost;
            // The comparison is strict: a loss of exactly CostlyLoss is not counted as costly.
            costly += decision.lost > CostlyLoss ? 1 : 0;
            if (strength == Strength::Expert) {
                // Compared exactly, without a tolerance: the expert's step and the best step must
                // come out at the very same value.
                EXPECT_EQ(decision.lost, 0);
                EXPECT_EQ(decision.taken.kind, decision.best.kind);
                // Category and column are compared only for an entry, and the reroll marks only
                // for a reroll.
                if (decision.taken.kind == ExpertStep::Enter) {
                    EXPECT_EQ(decision.taken.category, decision.best.category);
                    EXPECT_EQ(decision.taken.column, decision.best.column);
                } else {
                    EXPECT_TRUE(SameKept(decision.taken, decision.best, decision.faces));
                }
            }
        }
        EXPECT_NEAR(luck, player.luck, 1e-6);
        EXPECT_NEAR(lost, player.lost, 1e-6);
        EXPECT_EQ(costly, player.costlyDecisions);
        // Without this, a review that found no loss for anybody would still pass the expert's
        // checks.
        if (strength != Strength::Expert) {
            EXPECT_GT(player.lost, 0);
        }
    }
}

// A card down to its Large Straight and its Chance, Chance in a column that
// weighs as much or more: a large straight put in Chance instead scores less
// now and leaves the Large Straight to a last turn that makes one about one
// time in four, while a last turn played for Chance brings more than that
// would. So the decision loses at least the points between the two entries.
TEST(GameReview, ALargeStraightEnteredInChanceLosesAtLeastThePointsBetween) {
    struct Case {
        Column straightColumn;
        Column chanceColumn;
        DiceFaces straight;
    };
    const Case cases[] = {
        {Column::Triple, Column::Triple, {1, 2, 3, 4, 5}},
        {Column::Double, Column::Triple, {6, 5, 4, 3, 2}},
        {Column::Single, Column::Double, {3, 1, 2, 5, 4}},
        {Column::Double, Column::Double, {2, 3, 4, 5, 6}},
        {Column::Single, Column::Single, {5, 1, 4, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("straight in column " + std::to_string(static_cast<int>(c.straightColumn)) +
                     ", Chance in column " + std::to_string(static_cast<int>(c.chanceColumn)));
        PlayedTurns turns;
        // Adds a turn of a single roll entered at once. The marks of an opening roll stay all
        // false here, and the review accepts that.
        const auto enter = [&turns](const DiceFaces& faces, Category category, Column column) {
            PlayedTurn& turn = turns.emplace_back();
            turn.rolls.push_back({{}, faces});
            turn.category = category;
            turn.column = column;
        };
        // Fills every cell but the two under test, leaving exactly two turns to play.
        for (Category category : AllCategories)
            for (Column column : AllColumns)
                if (!(category == Category::LargeStraight && column == c.straightColumn) &&
                    !(category == Category::Chance && column == c.chanceColumn))
                    enter({3, 3, 3, 4, 4}, category, column);
        enter(c.straight, Category::Chance, c.chanceColumn);
        enter({1, 1, 2, 2, 6}, Category::LargeStraight, c.straightColumn);

        const std::optional<GameReview> review = ReviewGame({turns});
        ASSERT_TRUE(review);
        // With one roll per turn, decisions and turns share their index, so CellsPerCard - 2 is
        // the last turn but one, where the straight goes into Chance.
        const ReviewedDecision& wasted = review->players[0].decisions[CellsPerCard - 2];
        const int chance = CategoryScore(Category::Chance, c.straight);
        // The column's numeric value serves as its weight, so each entry's points are multiplied
        // by it before the two are subtracted.
        const int between =
            HighestScore(Category::LargeStraight) * static_cast<int>(c.straightColumn) -
            chance * static_cast<int>(c.chanceColumn);
        EXPECT_EQ(wasted.best.category, Category::LargeStraight);
        EXPECT_EQ(wasted.taken.category, Category::Chance);
        EXPECT_GE(wasted.lost, between);
    }
}

// A review told to stop stops there and gives nothing, and one that goes on is
// told of every decision in order.
TEST(GameReview, StopsWhenToldAndCountsEveryDecision) {
    TPlayerScores card;
    const std::vector<PlayedTurns> players{PlayedGame(Strength::Easy, 5, card)};
    std::vector<int> told;
    int total = 0;
    ASSERT_TRUE(ReviewGame(players, [&](int reviewed, int decisions) {
        told.push_back(reviewed);
        total = decisions;
        return true;
    }));
    // The total passed to the callback must equal the number of calls, and the count runs from 1
    // up to it without gaps.
    ASSERT_EQ(static_cast<int>(told.size()), total);
    for (std::size_t i = 0; i < told.size(); ++i)
        EXPECT_EQ(told[i], static_cast<int>(i) + 1);

    int asked = 0;
    // The callback answers true at 1 and 2 and false at 3. The review must then return an empty
    // result and not call again, which the count of 3 confirms.
    EXPECT_FALSE(ReviewGame(players, [&](int, int) { return ++asked < 3; }));
    EXPECT_EQ(asked, 3);
}

TEST(GameReview, RefusesTurnsThatNoGameCanPlay) {
    const PlayedRoll first{{}, {1, 2, 3, 4, 5}};
    // Follows on from the opening roll properly: only the two marked dice differ, and 3 4 5 stay.
    // Repeating it therefore breaks the limit on rolls and not the rule on unmarked dice.
    const PlayedRoll sixes{{true, true, false, false, false}, {6, 6, 3, 4, 5}};
    struct Case {
        const char* what;
        PlayedTurns turns;
    };
    // Marks left out of a braced list are false, so {true} rolls the first die alone, and the
    // second die going from 2 to 6 is the change that must be refused.
    const std::vector<Case> cases = {
        {"no roll", {{{}, Category::Aces, Column::Single}}},
        {"four rolls", {{{first, sixes, sixes, sixes}, Category::Aces, Column::Single}}},
        {"a later roll rolls nothing",
         {{{first, {{}, {1, 2, 3, 4, 5}}}, Category::Aces, Column::Single}}},
        {"a die that did not roll changed",
         {{{first, {{true}, {6, 6, 3, 4, 5}}}, Category::Aces, Column::Single}}},
        {"a face of 7", {{{{{}, {7, 2, 3, 4, 5}}}, Category::Aces, Column::Single}}},
        {"a cell entered twice",
         {{{first}, Category::Aces, Column::Single}, {{first}, Category::Aces, Column::Single}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Turns that cannot be played raise an exception, unlike a stopped review, which returns
        // an empty result.
        EXPECT_THROW(ReviewGame({c.turns}), std::invalid_argument);
    }
}

} // namespace

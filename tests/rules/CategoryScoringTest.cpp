/*
 * Tests the scoring of a throw and the entering of it on a card. The scoring is checked over all
 * 7776 ordered throws that Throw can build: against a separate statement of the rules, against the
 * table's highest and fixed scores, and for independence from the order of the dice. A list of
 * named edge cases then pins exact values. The last tests deal with five alike thrown once the
 * Fivaro row is full: when it counts as a bonus, when the cell entered gets a mark, and which
 * categories can take one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <optional>
#include <set>
#include <utility>

#include "rules/CategoryScoring.h"
#include "tests/support/Cards.h"

using namespace fivaro;
using fivaro::testing::FivarosFilled;

namespace {

// A second, deliberately different statement of every rule, on the sorted dice
// and the set of faces, to check the face-count implementation against.
int ReferenceScore(Category category, DiceFaces dice) {
    // Sorting puts equal faces side by side, so the cases below only compare positions. The dice
    // are a copy, so the caller's order stays as it was.
    std::sort(dice.begin(), dice.end());
    // The set drops repeated faces, so 1 2 2 3 4 still holds the run 1 2 3 4 in spite of its pair.
    const std::set<int> faces(dice.begin(), dice.end());
    const int sum = std::accumulate(dice.begin(), dice.end(), 0);
    const auto has = [&](std::initializer_list<int> wanted) {
        return std::all_of(wanted.begin(), wanted.end(), [&](int f) { return faces.count(f); });
    };
    const auto& d = dice;
    switch (category) {
    case Category::ThreeOfAKind:
        // Three alike among five sorted dice must start at position 0, 1 or 2, so comparing the
        // ends of each stretch is enough: 2 2 3 3 3 matches at d[2] and d[4] and scores the sum of
        // all five dice, 13.
        return d[0] == d[2] || d[1] == d[3] || d[2] == d[4] ? sum : 0;
    case Category::FourOfAKind:
        return d[0] == d[3] || d[1] == d[4] ? sum : 0;
    case Category::FullHouse: {
        // The last comparison keeps five alike out: 1 1 1 1 1 would otherwise pass as three and
        // two.
        const bool threeThenTwo = d[0] == d[2] && d[3] == d[4] && d[2] != d[3];
        const bool twoThenThree = d[0] == d[1] && d[2] == d[4] && d[1] != d[2];
        return threeThenTwo || twoThenThree ? 25 : 0;
    }
    case Category::SmallStraight:
        // Four in a row are enough whatever the fifth die shows, so 1 2 3 4 6 scores 30, and so
        // does a large straight.
        return has({1, 2, 3, 4}) || has({2, 3, 4, 5}) || has({3, 4, 5, 6}) ? 30 : 0;
    case Category::LargeStraight:
        return has({1, 2, 3, 4, 5}) || has({2, 3, 4, 5, 6}) ? 40 : 0;
    case Category::Fivaro:
        // In sorted dice the lowest equals the highest only when all five are alike.
        return d[0] == d[4] ? 50 : 0;
    case Category::Chance:
        return sum;
    default: {
        // Relies on the categories from Aces to Sixes having the values 1 to 6, the face each one
        // counts.
        const int face = static_cast<int>(category);
        int score = 0;
        for (int die : d)
            if (die == face)
                score += face;
        return score;
    }
    }
}

// Reads the index as five base-6 digits, the lowest first, and adds 1 to each: 0 gives 1 1 1 1 1,
// 8 gives 3 2 1 1 1 and 7775 gives 6 6 6 6 6. From 0 to 7775 every ordered throw comes up exactly
// once; a larger index would repeat earlier ones.
DiceFaces Throw(int index) {
    DiceFaces dice{};
    for (int& die : dice) {
        die = index % 6 + 1;
        index /= 6;
    }
    return dice;
}

} // namespace

TEST(CategoryScore, EveryOrderedThrowAgreesWithTheReferenceInEveryCategory) {
    for (int index = 0; index < 6 * 6 * 6 * 6 * 6; ++index) {
        const DiceFaces dice = Throw(index);
        for (Category category : AllCategories) {
            // ASSERT ends the test at the first disagreement, so one broken rule doesn't print
            // thousands of failures.
            ASSERT_EQ(CategoryScore(category, dice), ReferenceScore(category, dice))
                << CategoryCaption(category) << " for " << dice[0] << dice[1] << dice[2] << dice[3]
                << dice[4];
        }
    }
}

// The highest score each category stands with in the table of categories is
// what its best throw scores, neither more nor less.
TEST(CategoryScore, TheBestThrowScoresTheCategorysHighestScore) {
    for (Category category : AllCategories) {
        int best = 0;
        for (int index = 0; index < 6 * 6 * 6 * 6 * 6; ++index)
            best = std::max(best, CategoryScore(category, Throw(index)));
        EXPECT_EQ(HighestScore(category), best) << CategoryCaption(category);
    }
}

// A category with a fixed score gives every throw that makes it that score and
// nothing to the others; one scored by its faces gives throws different scores.
TEST(CategoryScore, EveryThrowScoresACategorysFixedScoreOrNothing) {
    for (Category category : AllCategories) {
        // Holds the distinct scores other than 0. For a fixed category it must be exactly that one
        // score, so a category that no throw could make would fail too, its set being empty.
        std::set<int> scores;
        for (int index = 0; index < 6 * 6 * 6 * 6 * 6; ++index)
            if (const int score = CategoryScore(category, Throw(index)); score != 0)
                scores.insert(score);
        if (const std::optional<int> fixed = FixedScore(category))
            EXPECT_EQ(scores, std::set<int>{*fixed}) << CategoryCaption(category);
        else
            EXPECT_GT(scores.size(), 1u) << CategoryCaption(category);
    }
}

// Comparing each throw with its sorted form is enough: all orderings of the same dice share one
// sorted form, so they must all score the same.
TEST(CategoryScore, TheOrderOfTheDiceNeverMatters) {
    for (int index = 0; index < 6 * 6 * 6 * 6 * 6; ++index) {
        DiceFaces dice = Throw(index);
        DiceFaces sorted = dice;
        std::sort(sorted.begin(), sorted.end());
        for (Category category : AllCategories)
            ASSERT_EQ(CategoryScore(category, dice), CategoryScore(category, sorted));
    }
}

struct ScoreCase {
    DiceFaces dice;
    Category category;
    int expected;
};

// Needs no set-up of its own; it ties the parameter type to the suite name that TEST_P and the
// instantiation share.
class CategoryScoreEdgeCases : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(CategoryScoreEdgeCases, ScoresAsTheRulesSay) {
    const ScoreCase& c = GetParam();
    EXPECT_EQ(CategoryScore(c.category, c.dice), c.expected) << CategoryCaption(c.category);
}

// Covers the borders between categories: five alike also count as three and four alike but not as
// a full house, four alike are no full house, and a run broken in the middle, 1 2 3 5 6, is no
// small straight.
INSTANTIATE_TEST_SUITE_P(Rules, CategoryScoreEdgeCases,
                         ::testing::Values(ScoreCase{{1, 1, 1, 1, 1}, Category::Aces, 5},
                                           ScoreCase{{1, 1, 1, 1, 1}, Category::ThreeOfAKind, 5},
                                           ScoreCase{{1, 1, 1, 1, 1}, Category::FourOfAKind, 5},
                                           ScoreCase{{1, 1, 1, 1, 1}, Category::FullHouse, 0},
                                           ScoreCase{{1, 1, 1, 1, 1}, Category::SmallStraight, 0},
                                           ScoreCase{{1, 1, 1, 1, 1}, Category::LargeStraight, 0},
                                           ScoreCase{{1, 1, 1, 1, 1}, Category::Fivaro, 50},
                                           ScoreCase{{1, 1, 1, 1, 1}, Category::Chance, 5},
                                           ScoreCase{{6, 6, 6, 6, 6}, Category::Sixes, 30},
                                           ScoreCase{{6, 6, 6, 6, 6}, Category::ThreeOfAKind, 30},
                                           ScoreCase{{6, 6, 6, 6, 6}, Category::FourOfAKind, 30},
                                           ScoreCase{{6, 6, 6, 6, 6}, Category::Fivaro, 50},
                                           ScoreCase{{6, 6, 6, 6, 6}, Category::Chance, 30},
                                           ScoreCase{{2, 2, 3, 3, 3}, Category::FullHouse, 25},
                                           ScoreCase{{2, 2, 3, 3, 3}, Category::ThreeOfAKind, 13},
                                           ScoreCase{{2, 2, 3, 3, 3}, Category::FourOfAKind, 0},
                                           ScoreCase{{2, 2, 3, 3, 3}, Category::Twos, 4},
                                           ScoreCase{{2, 2, 3, 3, 3}, Category::Threes, 9},
                                           ScoreCase{{4, 4, 4, 4, 2}, Category::FullHouse, 0},
                                           ScoreCase{{4, 4, 4, 4, 2}, Category::FourOfAKind, 18},
                                           ScoreCase{{4, 4, 4, 4, 2}, Category::ThreeOfAKind, 18},
                                           ScoreCase{{1, 2, 3, 4, 6}, Category::SmallStraight, 30},
                                           ScoreCase{{1, 2, 3, 4, 6}, Category::LargeStraight, 0},
                                           ScoreCase{{1, 3, 4, 5, 6}, Category::SmallStraight, 30},
                                           ScoreCase{{1, 3, 4, 5, 6}, Category::LargeStraight, 0},
                                           ScoreCase{{1, 2, 3, 5, 6}, Category::SmallStraight, 0},
                                           ScoreCase{{5, 3, 2, 5, 4}, Category::SmallStraight, 30},
                                           ScoreCase{{5, 3, 2, 5, 4}, Category::LargeStraight, 0},
                                           ScoreCase{{1, 2, 3, 4, 5}, Category::LargeStraight, 40},
                                           ScoreCase{{1, 2, 3, 4, 5}, Category::SmallStraight, 30},
                                           ScoreCase{{2, 3, 4, 5, 6}, Category::LargeStraight, 40},
                                           ScoreCase{{2, 3, 4, 5, 6}, Category::SmallStraight, 30},
                                           ScoreCase{{1, 2, 2, 3, 4}, Category::SmallStraight, 30}),
                         [](const ::testing::TestParamInfo<ScoreCase>& info) {
                             // GoogleTest wants a unique name of letters, digits and underscores
                             // for each case. Dice and category together give one, beginning for
                             // example Dice22333_, so the same dice may be listed again only with
                             // another category.
                             std::string name = "Dice";
                             for (int die : info.param.dice)
                                 name += std::to_string(die);
                             name += '_';
                             // Spaces and punctuation in a caption are dropped because a test name
                             // can't hold them. The cast is needed because isalnum is undefined
                             // for negative char values.
                             for (char c : CategoryCaption(info.param.category))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

// A cell scored 0 counts as filled; only EmptyCell keeps the row open. The cases leave each of the
// three columns empty in turn, so a check that skipped one column would be caught.
TEST(IsBonusFivaro, NeedsAllThreeFivaroCellsFilledAndFiveAlike) {
    struct Case {
        const char* what;
        Triple fivaroCells;
        DiceFaces dice;
        bool expected;
    };
    const Case cases[] = {
        {"filled 50, 0, 0 with five threes", {50, 0, 0}, {3, 3, 3, 3, 3}, true},
        {"all three scored 0", {0, 0, 0}, {6, 6, 6, 6, 6}, true},
        {"the single cell still empty", {EmptyCell, 50, 0}, {3, 3, 3, 3, 3}, false},
        {"the double cell still empty", {50, EmptyCell, 50}, {3, 3, 3, 3, 3}, false},
        {"the triple cell still empty", {0, 50, EmptyCell}, {3, 3, 3, 3, 3}, false},
        {"no cell filled", {EmptyCell, EmptyCell, EmptyCell}, {2, 2, 2, 2, 2}, false},
        {"four alike on a full Fivaro row", {50, 50, 50}, {3, 3, 3, 3, 4}, false},
        {"a straight on a full Fivaro row", {50, 50, 50}, {1, 2, 3, 4, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TPlayerScores card = NewPlayerCard("Ann");
        // Sets the row directly, without entering rolls, so that each case starts from exactly
        // these three cells.
        card.Fv = c.fivaroCells;
        EXPECT_EQ(IsBonusFivaro(card, c.dice), c.expected);
    }
}

// A mark needs three things at once: a full Fivaro row, five alike, and a score above 0 in the
// chosen category. The first case lacks five alike, the second the full row, and the last two the
// score.
TEST(EnterRoll, WritesTheCategoryValueAndMarksOnlyANonZeroBonusFivaro) {
    struct Case {
        const char* label;
        TPlayerScores card;
        Category category;
        DiceFaces dice;
        std::int16_t score;
        bool marked;
    };
    // The scores are the plain category values although the entry goes in the triple column: five
    // fives are written as 25, not 75.
    const Case cases[] = {
        {"no Fivaro", FivarosFilled(), Category::Fives, {5, 5, 5, 5, 4}, 20, false},
        {"Fivaro cells open", NewPlayerCard("Ann"), Category::Fives, {5, 5, 5, 5, 5}, 25, false},
        {"bonus after zeros", FivarosFilled(0), Category::Fives, {5, 5, 5, 5, 5}, 25, true},
        {"bonus after fifties", FivarosFilled(50), Category::Chance, {2, 2, 2, 2, 2}, 10, true},
        {"worth nothing here", FivarosFilled(), Category::SmallStraight, {3, 3, 3, 3, 3}, 0, false},
        {"other face", FivarosFilled(), Category::Aces, {6, 6, 6, 6, 6}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // EnterRoll writes to the card it is given, and the case is const, so it works on a copy.
        TPlayerScores card = c.card;
        EnterRoll(card, c.category, Column::Triple, c.dice);
        EXPECT_EQ(card.Score(c.category, Column::Triple), c.score);
        // The const form of Mark is asked for because its result can be compared with Marked and
        // Unmarked.
        EXPECT_EQ(std::as_const(card).Mark(c.category, Column::Triple),
                  c.marked ? Marked : Unmarked);
    }
}

// The throw fills the last open cell, so the row was not yet full when the dice fell and this is
// no bonus. Testing for the bonus after writing the cell would wrongly find a full row.
TEST(EnterRoll, TheLastFivaroCellNeverEarnsAMark) {
    TPlayerScores card = NewPlayerCard("Ann");
    card.Fv = {50, 0, EmptyCell};
    EnterRoll(card, Category::Fivaro, Column::Triple, {4, 4, 4, 4, 4});
    EXPECT_EQ(card.Fv[2], 50);
    // On a card that isn't const, Mark gives a pointer, and it is null here: a cell of the Fivaro
    // row has no place for a mark.
    EXPECT_EQ(card.Mark(Category::Fivaro, Column::Triple), nullptr);
}

// A bonus Fivaro can go in a category exactly when entering some five alike
// there, with the "Fivaro!" row full, leaves the cell marked.
TEST(BonusFivaroCanGoIn, TheCategoriesWhereSomeFiveAlikeEnteredAreMarked) {
    for (Category category : AllCategories) {
        bool marked = false;
        // All six faces are tried because a category such as Aces scores only with its own: five
        // ones give 5 and the mark, while five sixes give 0 and none.
        for (int face = 1; face <= 6; ++face) {
            // A fresh card for each face keeps the mark of an earlier entry from being taken for
            // this one's.
            TPlayerScores card = FivarosFilled(50);
            EnterRoll(card, category, Column::Double, {face, face, face, face, face});
            marked = marked || std::as_const(card).Mark(category, Column::Double) == Marked;
        }
        // Compares in both directions, so a category wrongly allowed fails as well as one wrongly
        // refused. Full house and the straights score 0 with any five alike, so they must be
        // refused.
        EXPECT_EQ(BonusFivaroCanGoIn(category), marked) << CategoryCaption(category);
    }
}

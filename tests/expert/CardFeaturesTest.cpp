/*
 * Checks the list of features that a score card switches on, and the correction computed from a
 * card with the built-in weights. Random games are played one entry at a time, and after each
 * entry the list must be in range, free of duplicates and complete in its pairing. Two smaller
 * tests check that the chosen column shows in the features and that a full card gets no
 * correction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "expert/CardFeatures.h"
#include "expert/LearnedCorrection.h"
#include "rules/CategoryScoring.h"
#include "rules/FaceGenerator.h"

using namespace fivaro;

namespace {

std::vector<int> OnList(const TPlayerScores& card) {
    const CardFeatures features(card);
    std::vector<int> on;
    for (int i = 0; i < features.OnCount(); ++i)
        on.push_back(features.On(i));
    return on;
}

} // namespace

// The weights are read at every feature that is on, so a feature outside the
// table, or one counted twice, would corrupt every valuation it touches.
TEST(CardFeatures, EveryCardOfRandomGamesHasItsFeaturesInRangeEachOnceWithoutItsStageAndForEveryPair) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        FaceGenerator faces(seed);
        TPlayerScores card = NewPlayerCard("");
        std::vector<std::pair<Category, Column>> open;
        for (Category category : AllCategories)
            for (Column column : AllColumns)
                open.emplace_back(category, column);
        // Ends with one cell still open, so each card checked here is an unfinished one.
        while (open.size() > 1) {
            // Two faces make one number, and the remainder turns it into an index among the open
            // cells. With faces 2 and 3 and 10 cells open, 2 * 7 + 3 = 17 picks index 7.
            const auto at = static_cast<std::size_t>(faces.NextFace() * 7 + faces.NextFace()) %
                            open.size();
            DiceFaces dice{};
            for (int& die : dice)
                die = faces.NextFace();
            EnterRoll(card, open[at].first, open[at].second, dice);
            // The cell is removed only after the entry has used it, because erasing shifts the
            // later cells to new indices.
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(at));

            const std::vector<int> on = OnList(card);
            ASSERT_LE(on.size(), static_cast<std::size_t>(CardFeatures::MaxOn));
            const std::set<int> distinct(on.begin(), on.end());
            EXPECT_EQ(distinct.size(), on.size()) << "seed " << seed;
            int byStage = 0, pairs = 0;
            for (int feature : on) {
                ASSERT_GE(feature, 0);
                ASSERT_LT(feature, CardFeatures::Count);
                if (feature < CardFeatures::ByStageCount) {
                    ++byStage;
                    // Features by stage lie in runs of Stages, so dividing drops the stage: 2 *
                    // Stages + 1 has its partner at ByStageCount + 2.
                    EXPECT_TRUE(distinct.count(CardFeatures::ByStageCount +
                                               feature / CardFeatures::Stages))
                        << "feature " << feature << " has no partner without its stage";
                }
                if (feature >= CardFeatures::PairBase)
                    ++pairs;
            }
            EXPECT_EQ(pairs, CardFeatures::CategoryPairs);
            // What is neither by stage nor a pair must be a partner. This sum therefore holds only
            // if there are as many partners as features by stage.
            EXPECT_EQ(byStage * 2 + pairs, static_cast<int>(on.size()));
        }
    }
}

// Where a roll goes decides which columns of its category stay open, and that
// freedom is what the features are for.
TEST(CardFeatures, TheColumnACategoryIsFilledInShows) {
    const DiceFaces straight{2, 3, 4, 5, 6};
    TPlayerScores single = NewPlayerCard("");
    TPlayerScores triple = NewPlayerCard("");
    // Roll and category are the same on both cards, so only the column can make the lists differ.
    EnterRoll(single, Category::LargeStraight, Column::Single, straight);
    EnterRoll(triple, Category::LargeStraight, Column::Triple, straight);
    EXPECT_NE(OnList(single), OnList(triple));
}

// A finished game is worth its grand total and nothing more.
TEST(LearnedCorrection, IsNothingForAFullCard) {
    TPlayerScores card = NewPlayerCard("");
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            EnterRoll(card, category, column, {6, 6, 6, 6, 6});
    EXPECT_EQ(LearnedCorrection(card, BuiltInCorrectionWeights()), 0.0);
}

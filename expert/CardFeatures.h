#pragma once

#include <array>
#include <cstdint>

#include "rules/PlayerScores.h"

namespace fivaro {

// What a card looks like to the learned part of the expert's valuation, as a
// short list of features that are on; every other feature is off. Each feature
// stands for one thing the columns valued apart cannot see: which columns of a
// category are still open (the freedom to put a good roll in the heavier
// column and a poor one in the lighter), where a bonus Fivaro can still go,
// and how near each column is to its upper bonus, each by how far the game
// has gone; and which columns of every two categories are open together.
class CardFeatures {
public:
    static constexpr int Stages = 5;
    static constexpr int OpenPatterns = 1 << ColumnCount;
    static constexpr int MarkableBuckets = 6;
    static constexpr int FivaroFilledCounts = ColumnCount + 1;
    static constexpr int UpperStates = 8;

    static constexpr int CategoryPatternBase = 0;
    static constexpr int MarkableBase =
        CategoryPatternBase + CategoryCount * OpenPatterns * Stages;
    static constexpr int UpperBase =
        MarkableBase + ColumnCount * MarkableBuckets * FivaroFilledCounts * Stages;
    static constexpr int ByStageCount = UpperBase + ColumnCount * UpperStates * Stages;
    // Each feature is also on once more whatever the stage, so that what
    // holds at every stage is learned from all of them.
    // Then, whatever the stage, which columns of two categories are open
    // together, for every pair of categories: what the freedom in one is
    // worth depends on what is left of the other.
    static constexpr int PairBase = ByStageCount + ByStageCount / Stages;
    static constexpr int CategoryPairs = CategoryCount * (CategoryCount - 1) / 2;
    static constexpr int Count = PairBase + CategoryPairs * OpenPatterns * OpenPatterns;

    static constexpr int MaxOn = 2 * (CategoryCount + 2 * ColumnCount) + CategoryPairs;

    // The features of a card with at least one cell open and one filled.
    explicit CardFeatures(const TPlayerScores& card);

    int OnCount() const { return onCount_; }
    int On(int i) const { return on_[static_cast<std::size_t>(i)]; }

private:
    std::array<std::int16_t, MaxOn> on_{};
    int onCount_ = 0;
};

} // namespace fivaro

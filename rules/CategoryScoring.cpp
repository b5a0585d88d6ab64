#include "rules/CategoryScoring.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace fivaro {
namespace {

// How many dice show each face; index 0 is unused so the face is the index.
using FaceCounts = std::array<int, 7>;

FaceCounts CountFaces(const DiceFaces& dice) {
    FaceCounts counts{};
    for (int face : dice)
        ++counts[static_cast<std::size_t>(face)];
    return counts;
}

int Sum(const DiceFaces& dice) {
    return std::accumulate(dice.begin(), dice.end(), 0);
}

bool SomeFaceShowsAtLeast(const FaceCounts& counts, int times) {
    return std::any_of(counts.begin() + 1, counts.end(), [times](int n) { return n >= times; });
}

int FacesShowingExactly(const FaceCounts& counts, int times) {
    return static_cast<int>(std::count(counts.begin() + 1, counts.end(), times));
}

// The run over the faces 1 to 6; once it has reached the limit a gap no longer
// breaks it, so a large straight followed by a missing face still counts.
int LongestRun(const FaceCounts& counts, int limit) {
    int run = 0;
    for (std::size_t face = 1; face <= 6; ++face) {
        if (counts[face] > 0)
            ++run;
        else if (run < limit)
            run = 0;
    }
    return run;
}

} // namespace

int CategoryScore(Category category, const DiceFaces& dice) {
    const FaceCounts counts = CountFaces(dice);
    // The upper section's categories are numbered by their face.
    if (SectionOf(category) == Section::Upper) {
        const int face = static_cast<int>(category);
        return face * counts[static_cast<std::size_t>(face)];
    }
    // A full house, a straight or a Fivaro! earns its category's fixed score.
    const int fixed = FixedScore(category).value_or(0);
    switch (category) {
    case Category::ThreeOfAKind:
        return SomeFaceShowsAtLeast(counts, 3) ? Sum(dice) : 0;
    case Category::FourOfAKind:
        return SomeFaceShowsAtLeast(counts, 4) ? Sum(dice) : 0;
    case Category::FullHouse:
        return FacesShowingExactly(counts, 3) == 1 && FacesShowingExactly(counts, 2) == 1 ? fixed
                                                                                          : 0;
    case Category::SmallStraight:
        return LongestRun(counts, 4) >= 4 ? fixed : 0;
    case Category::LargeStraight:
        return LongestRun(counts, 5) == 5 ? fixed : 0;
    case Category::Fivaro:
        return FacesShowingExactly(counts, 5) == 1 ? fixed : 0;
    case Category::Chance:
        return Sum(dice);
    default: // the upper section, scored above
        return 0;
    }
}

bool IsBonusFivaro(const TPlayerScores& card, const DiceFaces& dice) {
    const bool allFivaroCellsFilled = std::none_of(
        card.Fv.begin(), card.Fv.end(), [](std::int16_t score) { return score == EmptyCell; });
    return allFivaroCellsFilled &&
           CategoryScore(Category::Fivaro, dice) == FixedScore(Category::Fivaro);
}

bool BonusFivaroCanGoIn(Category category) {
    if (!CarriesBonusMark(category))
        return false;
    for (int face = 1; face <= 6; ++face) {
        DiceFaces fiveAlike;
        fiveAlike.fill(face);
        if (CategoryScore(category, fiveAlike) != 0)
            return true;
    }
    return false;
}

int EnterRoll(TPlayerScores& card, Category category, Column column, const DiceFaces& dice) {
    const int score = CategoryScore(category, dice);
    card.Score(category, column) = static_cast<std::int16_t>(score);
    if (std::int16_t* mark = card.Mark(category, column);
        mark && score != 0 && IsBonusFivaro(card, dice))
        *mark = Marked;
    return score;
}

} // namespace fivaro

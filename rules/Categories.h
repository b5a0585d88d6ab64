#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace fivaro {

// The categories of a card, in the order the card lists them.
enum class Category : int {
    Aces = 1,
    Twos,
    Threes,
    Fours,
    Fives,
    Sixes,
    ThreeOfAKind,
    FourOfAKind,
    FullHouse,
    SmallStraight,
    LargeStraight,
    Fivaro,
    Chance,
};

// The upper section (Aces to Sixes) earns the bonus; the lower one follows it.
enum class Section { Upper, Lower };

// How a roll that makes the category scores: the faces of some dice added up,
// or a score of its own, the same for every roll that makes it.
enum class Scored { ByFaces, Fixed };

// Whether the category's cells carry a bonus-Fivaro mark. Five alike earn the
// bonus in the other categories, so the "Fivaro!" cells themselves have none.
enum class BonusMark { Carried, None };

// Marks a caption for the translators' catalogue, which lupdate is told to
// read as QT_TRANSLATE_NOOP; the rules themselves hold the English text.
#define FIVARO_TRANSLATABLE(context, text) text

// What the program knows of one category.
struct CategoryFacts {
    Category category;
    const char* caption; // as the card shows it, translated by the view
    // Names the card's fields (`Ones`, `OnesMark`) and the card's widgets
    // (`Ones1` to `Ones3`, `lblOnes`).
    std::string_view word;
    Section section;
    int highestScore; // the most one roll can score in it; a fixed score is this
    Scored scored;
    BonusMark bonusMark;
};

inline constexpr auto CategoryTable = std::to_array<CategoryFacts>({
    {Category::Aces, FIVARO_TRANSLATABLE("fivaro::Category", "Aces"), "Ones", Section::Upper, 5,
     Scored::ByFaces, BonusMark::Carried},
    {Category::Twos, FIVARO_TRANSLATABLE("fivaro::Category", "Twos"), "Twos", Section::Upper, 10,
     Scored::ByFaces, BonusMark::Carried},
    {Category::Threes, FIVARO_TRANSLATABLE("fivaro::Category", "Threes"), "Threes", Section::Upper,
     15, Scored::ByFaces, BonusMark::Carried},
    {Category::Fours, FIVARO_TRANSLATABLE("fivaro::Category", "Fours"), "Fours", Section::Upper, 20,
     Scored::ByFaces, BonusMark::Carried},
    {Category::Fives, FIVARO_TRANSLATABLE("fivaro::Category", "Fives"), "Fives", Section::Upper, 25,
     Scored::ByFaces, BonusMark::Carried},
    {Category::Sixes, FIVARO_TRANSLATABLE("fivaro::Category", "Sixes"), "Sixes", Section::Upper, 30,
     Scored::ByFaces, BonusMark::Carried},
    {Category::ThreeOfAKind, FIVARO_TRANSLATABLE("fivaro::Category", "3 of a kind"), "ThreeKind",
     Section::Lower, 30, Scored::ByFaces, BonusMark::Carried},
    {Category::FourOfAKind, FIVARO_TRANSLATABLE("fivaro::Category", "4 of a kind"), "FourKind",
     Section::Lower, 30, Scored::ByFaces, BonusMark::Carried},
    {Category::FullHouse, FIVARO_TRANSLATABLE("fivaro::Category", "Full house"), "FullHouse",
     Section::Lower, 25, Scored::Fixed, BonusMark::Carried},
    {Category::SmallStraight, FIVARO_TRANSLATABLE("fivaro::Category", "Small Straight"), "SmStr",
     Section::Lower, 30, Scored::Fixed, BonusMark::Carried},
    {Category::LargeStraight, FIVARO_TRANSLATABLE("fivaro::Category", "Large Straight"), "LgStr",
     Section::Lower, 40, Scored::Fixed, BonusMark::Carried},
    {Category::Fivaro, FIVARO_TRANSLATABLE("fivaro::Category", "Fivaro!"), "Fv", Section::Lower, 50,
     Scored::Fixed, BonusMark::None},
    {Category::Chance, FIVARO_TRANSLATABLE("fivaro::Category", "Chance"), "Chance", Section::Lower,
     30, Scored::ByFaces, BonusMark::Carried},
});

#undef FIVARO_TRANSLATABLE

inline constexpr int CategoryCount = static_cast<int>(CategoryTable.size());

inline constexpr std::array<Category, CategoryCount> AllCategories = [] {
    std::array<Category, CategoryCount> all{};
    std::transform(CategoryTable.begin(), CategoryTable.end(), all.begin(),
                   [](const CategoryFacts& facts) { return facts.category; });
    return all;
}();

constexpr const CategoryFacts& FactsOf(Category category) {
    return CategoryTable[static_cast<std::size_t>(category) - 1];
}

constexpr std::string_view CategoryCaption(Category category) {
    return FactsOf(category).caption;
}
constexpr Section SectionOf(Category category) {
    return FactsOf(category).section;
}
constexpr int HighestScore(Category category) {
    return FactsOf(category).highestScore;
}
// What every roll that makes the category scores, where that is its own
// score; nothing where the dice are added up.
constexpr std::optional<int> FixedScore(Category category) {
    const CategoryFacts& facts = FactsOf(category);
    return facts.scored == Scored::Fixed ? std::optional(facts.highestScore) : std::nullopt;
}
constexpr bool CarriesBonusMark(Category category) {
    return FactsOf(category).bonusMark == BonusMark::Carried;
}

inline constexpr int UpperCategoryCount = static_cast<int>(
    std::count_if(CategoryTable.begin(), CategoryTable.end(),
                  [](const CategoryFacts& facts) { return facts.section == Section::Upper; }));
inline constexpr int LowerCategoryCount = CategoryCount - UpperCategoryCount;

// The most any cell of a card can hold from one roll.
inline constexpr int HighestCategoryScore =
    std::max_element(CategoryTable.begin(), CategoryTable.end(),
                     [](const CategoryFacts& a, const CategoryFacts& b) {
                         return a.highestScore < b.highestScore;
                     })
        ->highestScore;

// The category's line within its section, from 0 at the section's top, and back.
constexpr int LineInSection(Category category) {
    const int index = static_cast<int>(category) - 1;
    return SectionOf(category) == Section::Upper ? index : index - UpperCategoryCount;
}
constexpr Category CategoryOnLine(Section section, int line) {
    return static_cast<Category>((section == Section::Upper ? 0 : UpperCategoryCount) + line + 1);
}

// The table is looked up by the category's number, and a section's lines are
// counted from the section's first category on.
static_assert([] {
    for (std::size_t i = 0; i < CategoryTable.size(); ++i)
        if (static_cast<std::size_t>(CategoryTable[i].category) != i + 1 ||
            (CategoryTable[i].section == Section::Upper) !=
                (i < static_cast<std::size_t>(UpperCategoryCount)))
            return false;
    return true;
}());

} // namespace fivaro

/*
 * Maps a category and column to the score or mark stored in a card, and creates, clears and checks
 * cards. Two tables of member pointers, both in category order, pick the field, and the column
 * number picks the value inside it. Clearing walks the same tables, so it reaches the fields
 * listed there.
 */
#include "rules/PlayerScores.h"

#include "rules/PlayerNames.h"

namespace fivaro {
namespace {

// The order must follow the Category numbers: FullHouse is 9, so its field stands at index 8. Two
// swapped entries would still compile but send scores to the wrong cells.
constexpr std::array<Triple TPlayerScores::*, CategoryCount> ScoreFields{
    &TPlayerScores::Ones,      &TPlayerScores::Twos,     &TPlayerScores::Threes,
    &TPlayerScores::Fours,     &TPlayerScores::Fives,    &TPlayerScores::Sixes,
    &TPlayerScores::ThreeKind, &TPlayerScores::FourKind, &TPlayerScores::FullHouse,
    &TPlayerScores::SmStr,     &TPlayerScores::LgStr,    &TPlayerScores::Fv,
    &TPlayerScores::Chance,
};

// The null holds index 11 for Category::Fivaro and keeps Chance at 12; code that follows these
// pointers has to test for it first.
constexpr std::array<Triple TPlayerScores::*, CategoryCount> MarkFields{
    &TPlayerScores::OnesMark,      &TPlayerScores::TwosMark,     &TPlayerScores::ThreesMark,
    &TPlayerScores::FoursMark,     &TPlayerScores::FivesMark,    &TPlayerScores::SixesMark,
    &TPlayerScores::ThreeKindMark, &TPlayerScores::FourKindMark, &TPlayerScores::FullHouseMark,
    &TPlayerScores::SmStrMark,     &TPlayerScores::LgStrMark,    nullptr,
    &TPlayerScores::ChanceMark,
};

// A card has a mark field for every category that carries the mark and for no other.
static_assert([] {
    for (std::size_t i = 0; i < MarkFields.size(); ++i)
        if ((MarkFields[i] != nullptr) != (CategoryTable[i].bonusMark == BonusMark::Carried))
            return false;
    return true;
}());

std::size_t Index(Category category) {
    return static_cast<std::size_t>(category) - 1;
}
std::size_t Index(Column column) {
    return static_cast<std::size_t>(column) - 1;
}

} // namespace

std::int16_t& TPlayerScores::Score(Category category, Column column) {
    return (this->*ScoreFields[Index(category)])[Index(column)];
}

std::int16_t TPlayerScores::Score(Category category, Column column) const {
    return (this->*ScoreFields[Index(category)])[Index(column)];
}

std::int16_t* TPlayerScores::Mark(Category category, Column column) {
    auto field = MarkFields[Index(category)];
    return field ? &(this->*field)[Index(column)] : nullptr;
}

std::int16_t TPlayerScores::Mark(Category category, Column column) const {
    auto field = MarkFields[Index(category)];
    return field ? (this->*field)[Index(column)] : Unmarked;
}

// A score of 0 counts as filled; only EmptyCell keeps a card open.
bool TPlayerScores::IsFull() const {
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            if (IsEmpty(category, column))
                return false;
    return true;
}

void ClearScores(TPlayerScores& card) {
    for (auto field : ScoreFields)
        (card.*field).fill(EmptyCell);
    for (auto field : MarkFields)
        if (field)
            (card.*field).fill(Unmarked);
    card.TotalScore = 0;
}

TPlayerScores NewPlayerCard(std::string_view name) {
    // The cells start at 0, which would read as already scored, so the card must be cleared before
    // use.
    TPlayerScores card;
    ClearScores(card);
    card.Name = CutName(name);
    return card;
}

std::string CutName(std::string_view name) {
    return CutToCharacters(name, MaxNameLength);
}

} // namespace fivaro

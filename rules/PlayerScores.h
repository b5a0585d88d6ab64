#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/Categories.h"

namespace fivaro {

// The three columns; the number is the column's weight in the grand total.
enum class Column : int { Single = 1, Double = 2, Triple = 3 };

inline constexpr std::array AllColumns{Column::Single, Column::Double, Column::Triple};
inline constexpr int ColumnCount = static_cast<int>(AllColumns.size());
inline constexpr int CellsPerCard = CategoryCount * ColumnCount;

// A column is looked up by its number, which is also its weight.
static_assert([] {
    for (std::size_t i = 0; i < AllColumns.size(); ++i)
        if (static_cast<std::size_t>(AllColumns[i]) != i + 1)
            return false;
    return true;
}());

inline constexpr std::int16_t EmptyCell = -1;
inline constexpr std::int16_t Unmarked = -1;
inline constexpr std::int16_t Marked = 1;
inline constexpr std::size_t MaxNameLength = 255;

// One value per column, indexed by column number minus one.
using Triple = std::array<std::int16_t, ColumnCount>;

// One player's scorecard: the score of every cell (-1 while empty), the
// bonus-Fivaro mark of every cell that can carry one, the grand total as last
// computed and the player's name.
class TPlayerScores {
public:
    Triple Ones{}, Twos{}, Threes{}, Fours{}, Fives{}, Sixes{};
    Triple ThreeKind{}, FourKind{}, FullHouse{}, SmStr{}, LgStr{}, Fv{}, Chance{};

    Triple OnesMark{}, TwosMark{}, ThreesMark{}, FoursMark{}, FivesMark{}, SixesMark{};
    Triple ThreeKindMark{}, FourKindMark{}, FullHouseMark{}, SmStrMark{}, LgStrMark{}, ChanceMark{};

    std::int16_t TotalScore = 0;
    std::string Name; // UTF-8, at most MaxNameLength characters

    std::int16_t& Score(Category category, Column column);
    std::int16_t Score(Category category, Column column) const;

    // A category that carries no mark (CarriesBonusMark) has no mark field:
    // these return nullptr / Unmarked for its cells.
    std::int16_t* Mark(Category category, Column column);
    std::int16_t Mark(Category category, Column column) const;

    bool IsEmpty(Category category, Column column) const {
        return Score(category, column) == EmptyCell;
    }
    bool IsFull() const;

    friend bool operator==(const TPlayerScores&, const TPlayerScores&) = default;
};

// Empties every cell and mark and sets the total to 0; the name stays.
void ClearScores(TPlayerScores& card);

// A fresh card for a player who has just been entered.
TPlayerScores NewPlayerCard(std::string_view name);

// The first MaxNameLength characters of a UTF-8 name, never splitting a character.
std::string CutName(std::string_view name);

} // namespace fivaro

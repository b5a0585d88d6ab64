#include "rules/CardNavigation.h"

#include <algorithm>

namespace fivaro {
namespace {

constexpr int PlaceColumns = 2 * ColumnCount;

// A cell as it stands on the card: its column from the left, 0 to 5, and its
// line from the top of its section.
struct Place {
    int x = 0;
    int y = 0;
};

Section SectionAt(int x) {
    return x < ColumnCount ? Section::Upper : Section::Lower;
}

int LinesIn(int x) {
    return SectionAt(x) == Section::Upper ? UpperCategoryCount : LowerCategoryCount;
}

Place PlaceOf(CardCell cell) {
    const int column = static_cast<int>(cell.column) - 1;
    const int left = SectionOf(cell.category) == Section::Upper ? 0 : ColumnCount;
    return {left + column, LineInSection(cell.category)};
}

// A place whose line lies below the end of its column moves up to the column's last cell.
CardCell CellAt(Place place) {
    const int x = std::clamp(place.x, 0, PlaceColumns - 1);
    const int y = std::clamp(place.y, 0, LinesIn(x) - 1);
    return {CategoryOnLine(SectionAt(x), y), static_cast<Column>(x % ColumnCount + 1)};
}

} // namespace

CardCell MoveOnCard(CardCell from, CardMove move) {
    const Place at = PlaceOf(from);
    switch (move) {
    case CardMove::Up:
        return CellAt({at.x, std::max(at.y - 1, 0)});
    case CardMove::Down:
        return CellAt({at.x, std::min(at.y + 1, LinesIn(at.x) - 1)});
    case CardMove::Left:
        return CellAt({at.x - 1, at.y});
    case CardMove::Right:
        return CellAt({at.x + 1, at.y});
    case CardMove::LineStart:
        // Chance's line has no upper cell: its line starts in the lower section.
        return CellAt({at.y < UpperCategoryCount ? 0 : ColumnCount, at.y});
    case CardMove::LineEnd:
        return CellAt({PlaceColumns - 1, at.y});
    case CardMove::ColumnTop:
        return CellAt({at.x, 0});
    case CardMove::ColumnBottom:
        return CellAt({at.x, LinesIn(at.x) - 1});
    case CardMove::CardStart:
        return {AllCategories.front(), AllColumns.front()};
    case CardMove::CardEnd:
        return {AllCategories.back(), AllColumns.back()};
    }
    return from;
}

} // namespace fivaro

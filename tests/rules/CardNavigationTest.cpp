/*
 * Checks where a move on the score card leads from a given cell. MoveOnCard takes a cell and a
 * move and gives back a cell, and both tests compare cells by the text that Named makes of them,
 * so a failure prints readable cells. The first test holds a table of single moves, the second
 * walks the card by the four arrows and then tries each step to the right and down in reverse.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules/CardNavigation.h"

using namespace fivaro;

namespace {

constexpr Column Single1 = Column::Single, Double2 = Column::Double, Triple3 = Column::Triple;

// The text must differ for each cell: the walk below uses it as the key of its set, and two cells
// sharing a text would be counted as one.
std::string Named(CardCell cell) {
    return std::string(CategoryCaption(cell.category)) + " " +
           std::to_string(static_cast<int>(cell.column));
}

} // namespace

TEST(CardNavigation, MovesFollowTheTwoSectionsSideBySide) {
    using enum Category;
    using enum CardMove;
    struct Case {
        CardCell from;
        CardMove move;
        CardCell to;
    };
    const Case cases[] = {
        // Within a section.
        {{Twos, Double2}, Up, {Aces, Double2}},
        {{Twos, Double2}, Down, {Threes, Double2}},
        {{Twos, Double2}, Left, {Twos, Single1}},
        {{Twos, Double2}, Right, {Twos, Triple3}},
        {{FullHouse, Triple3}, Up, {FourOfAKind, Triple3}},
        // Across from one section to the other on the same line.
        {{Aces, Triple3}, Right, {ThreeOfAKind, Single1}},
        {{Sixes, Triple3}, Right, {Fivaro, Single1}},
        {{ThreeOfAKind, Single1}, Left, {Aces, Triple3}},
        {{Fivaro, Single1}, Left, {Sixes, Triple3}},
        // Chance's line has no upper cell beside it.
        {{Chance, Single1}, Left, {Sixes, Triple3}},
        {{Chance, Double2}, LineStart, {Chance, Single1}},
        // The edges of the card hold.
        {{Aces, Single1}, Up, {Aces, Single1}},
        {{Aces, Single1}, Left, {Aces, Single1}},
        {{Sixes, Double2}, Down, {Sixes, Double2}},
        {{Chance, Triple3}, Down, {Chance, Triple3}},
        {{Chance, Triple3}, Right, {Chance, Triple3}},
        {{ThreeOfAKind, Triple3}, Right, {ThreeOfAKind, Triple3}},
        // Jumps.
        {{Fours, Double2}, LineStart, {Fours, Single1}},
        {{Fours, Double2}, LineEnd, {SmallStraight, Triple3}},
        {{SmallStraight, Double2}, LineStart, {Fours, Single1}},
        {{Fours, Double2}, ColumnTop, {Aces, Double2}},
        {{Fours, Double2}, ColumnBottom, {Sixes, Double2}},
        {{FullHouse, Single1}, ColumnTop, {ThreeOfAKind, Single1}},
        {{FullHouse, Single1}, ColumnBottom, {Chance, Single1}},
        {{Fivaro, Double2}, CardStart, {Aces, Single1}},
        {{Twos, Single1}, CardEnd, {Chance, Triple3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Named(c.from) + " move " + std::to_string(static_cast<int>(c.move)));
        EXPECT_EQ(Named(MoveOnCard(c.from, c.move)), Named(c.to));
    }
}

// A depth-first walk from the top left cell, with the vector as its stack. A cell is pushed only
// when its text is new to the set, so none is visited twice and the loop ends.
TEST(CardNavigation, TheArrowsReachEveryCellAndRetraceTheirSteps) {
    std::set<std::string> reached{Named({Category::Aces, Single1})};
    std::vector<CardCell> toVisit{{Category::Aces, Single1}};
    while (!toVisit.empty()) {
        const CardCell cell = toVisit.back();
        toVisit.pop_back();
        for (CardMove move : {CardMove::Up, CardMove::Down, CardMove::Left, CardMove::Right}) {
            const CardCell next = MoveOnCard(cell, move);
            if (reached.insert(Named(next)).second)
                toVisit.push_back(next);
        }
    }
    // Thirteen categories, six upper and seven lower, times three columns make 39 cells.
    EXPECT_EQ(reached.size(), 39u);

    for (Category category : AllCategories)
        for (Column column : AllColumns) {
            const CardCell cell{category, column};
            SCOPED_TRACE(Named(cell));
            const CardCell right = MoveOnCard(cell, CardMove::Right);
            // At an edge the move gives back the same cell, so there is no step to retrace. The
            // reverse order is not checked, since it need not hold: Left from Chance's Single cell
            // goes to the Triple cell of Sixes, but Right from there goes to Fivaro.
            if (right != cell) {
                EXPECT_EQ(Named(MoveOnCard(right, CardMove::Left)), Named(cell));
            }
            const CardCell down = MoveOnCard(cell, CardMove::Down);
            if (down != cell) {
                EXPECT_EQ(Named(MoveOnCard(down, CardMove::Up)), Named(cell));
            }
        }
}

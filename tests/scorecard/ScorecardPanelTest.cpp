#include <QLabel>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "scorecard/GridPicture.h"
#include "scorecard/ScorecardPanel.h"

namespace fivaro {
namespace {

using GridSection = GridPicture::Section;

// One value label of the panel and the place on a grid picture it belongs on.
struct Placement {
    const QLabel* label;
    GridSection section;
    int row;
    Column column;
};

// The first grid row below a section's categories: its totals follow in the
// order the grid picture lists them.
int FirstTotalRow(GridSection section) {
    return section == GridSection::Upper ? UpperCategoryCount : LowerCategoryCount;
}

std::vector<Placement> ValueLabels(const ScorecardPanel& panel) {
    std::vector<Placement> placements;
    for (Category category : AllCategories) {
        const GridSection section =
            SectionOf(category) == Section::Upper ? GridSection::Upper : GridSection::Lower;
        for (Column column : AllColumns)
            placements.push_back(
                {&panel.Cell(category, column), section, LineInSection(category), column});
    }
    using Row = std::array<QLabel*, ColumnCount> TotalLabels::*;
    const auto addTotals = [&](GridSection section, std::initializer_list<Row> rows) {
        int row = FirstTotalRow(section);
        for (Row labels : rows) {
            for (Column column : AllColumns)
                placements.push_back(
                    {(panel.Totals().*labels)[static_cast<std::size_t>(column) - 1], section, row,
                     column});
            ++row;
        }
    };
    addTotals(GridSection::Upper,
              {&TotalLabels::USTotal, &TotalLabels::Bonus, &TotalLabels::USGTotal});
    addTotals(GridSection::Lower,
              {&TotalLabels::LSTotal, &TotalLabels::USTotalXfer, &TotalLabels::ULSTotal,
               &TotalLabels::ComboTotal, &TotalLabels::BonusFV});
    return placements;
}

// Where a label of the panel lies on a picture of the panel, in the picture's pixels.
QRect OnPicture(const QWidget& label, const QWidget& picture) {
    return label.geometry().translated(-picture.pos());
}

// The panel places its labels by pixel over the painted grids, which know
// nothing of them: each value label must lie on its own row and column, or a
// player reads the Twos off the Threes line.
TEST(ScorecardPanel, EveryValueLabelLiesOnItsOwnCellOfTheGrid) {
    const ScorecardPanel panel(nullptr);
    const auto* upper = panel.findChild<const GridPicture*>("Image1");
    const auto* lower = panel.findChild<const GridPicture*>("Image2");
    ASSERT_TRUE(upper && lower);
    const std::vector<Placement> placements = ValueLabels(panel);
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.label->objectName().toStdString());
        ASSERT_LT(p.row, GridPicture::RowCount(p.section));
        const GridPicture& picture = p.section == GridSection::Upper ? *upper : *lower;
        const QRect label = OnPicture(*p.label, picture);
        const QRect cell = GridPicture::CellRect(p.section, p.row, p.column);
        // A pixel off either way still reads as sitting on the cell.
        EXPECT_TRUE(cell.adjusted(-1, -1, 1, 1).contains(label))
            << "label at " << label.x() << "," << label.y() << " " << label.width() << "x"
            << label.height() << ", cell at " << cell.x() << "," << cell.y() << " " << cell.width()
            << "x" << cell.height();
    }
    EXPECT_TRUE(
        GridPicture::GrandTotalRect().contains(OnPicture(*panel.Totals().GrandTotal, *lower)));
}

} // namespace
} // namespace fivaro

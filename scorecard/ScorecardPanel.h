#pragma once

#include <QFrame>

#include <array>
#include <vector>

#include "rules/CategoryScoring.h"
#include "rules/PlayerScores.h"
#include "rules/Totals.h"
#include "scorecard/ScoreCellLabel.h"
#include "scorecard/Suggestions.h"

class QLabel;
class QTabBar;

namespace fivaro {

// The labels that show a card's totals, per column where the card has one per column.
struct TotalLabels {
    std::array<QLabel*, ColumnCount> USTotal{}, Bonus{}, USGTotal{}, LSTotal{}, USTotalXfer{},
        ULSTotal{}, ComboTotal{}, BonusFV{};
    QLabel* GrandTotal = nullptr;
};

// The silver scorecard panel `pnlScoreCard`: both grid pictures, the logo, the
// captions, the score cells, the total labels and the player tabs. The cell
// captions are also working state: a cell's text is empty exactly when that cell
// of the card on view is empty.
class ScorecardPanel : public QFrame {
    Q_OBJECT
public:
    explicit ScorecardPanel(QWidget* parent);

    ScoreCellLabel& Cell(Category category, Column column) const;
    // The score cells in their visiting order: category by category, column by column.
    const std::vector<ScoreCellLabel*>& Cells() const { return cells_; }
    QLabel& CategoryLabel(Category category) const;
    const TotalLabels& Totals() const { return totals_; }
    QTabBar& Tabs() const { return *tabs_; }

    // Fills every cell and total from the card and the totals computed for it.
    void ShowCard(const TPlayerScores& card, const CardTotals& totals);
    // Puts every category caption back to black.
    void ClearScoringSuggestions();
    // Turns red the captions of the suggested categories and black the others.
    void ShowScoringSuggestions(const Suggested& suggested);

signals:
    void CellDoubleClicked(fivaro::ScoreCellLabel* cell);

private:
    void AddCaptions();
    void AddCells();
    void AddTotals();
    void MakeTabStop(ScoreCellLabel* cell);

    std::vector<ScoreCellLabel*> cells_;
    ScoreCellLabel* tabStop_ = nullptr;
    std::array<QLabel*, CategoryCount> categoryLabels_{};
    TotalLabels totals_;
    QTabBar* tabs_ = nullptr;
};

} // namespace fivaro

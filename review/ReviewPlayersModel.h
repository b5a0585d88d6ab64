#pragma once

#include <QString>

#include <vector>

#include "expert/GameReview.h"
#include "review/FigureTableModel.h"

namespace fivaro {

// The players of a reviewed game, one row each in turn order: Player, Start,
// Luck, Lost, Rounding and Final, in points to one decimal. Each figure is
// rounded on its own and Rounding is what that leaves over, so that every
// row adds up as shown: Start + Luck - Lost + Rounding = Final. A screen
// reader hears each cell with its word ("start 1980.4", "luck +12.3").
class ReviewPlayersModel : public FigureTableModel {
    Q_OBJECT
public:
    enum Column { Player, Start, Luck, Lost, Rounding, Final, ColumnCount };

    ReviewPlayersModel(std::vector<QString> names, const GameReview& review,
                       QObject* parent = nullptr);

    const QString& Name(int row) const { return names_[static_cast<std::size_t>(row)]; }

private:
    QString Shown(int row, int column) const override;
    QString Spoken(int row, int column) const override;
    bool Words(int column) const override { return column == Player; }

    std::vector<QString> names_;
    std::vector<RoundedTally> tallies_;
};

} // namespace fivaro

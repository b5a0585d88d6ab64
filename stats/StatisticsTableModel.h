#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

#include "stats/PlayerStatistics.h"

namespace fivaro {

// The figures as a table of one row per player: Player, Games, Won, Mean,
// Best, Worst. A screen reader hears each cell with its word, so that a row
// read whole says "Ann 12 games won 3 of 5 mean 245.3 best 390 worst 120"
// and a cell read alone still says what it counts. Without a finished game
// the table has one row that says so.
class StatisticsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Player, Games, Won, Mean, Best, Worst, ColumnCount };

    explicit StatisticsTableModel(std::vector<PlayerFigures> rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    bool Empty() const { return rows_.empty(); }
    // The figures of a row; of the row that says there are none, nothing.
    const PlayerFigures* Figures(int row) const;
    // What the Player column shows: the name, or the computers' strength.
    QString PlayerName(int row) const;

private:
    QString Shown(const PlayerFigures& figures, int column) const;
    QString Spoken(const PlayerFigures& figures, int column) const;

    std::vector<PlayerFigures> rows_;
};

} // namespace fivaro

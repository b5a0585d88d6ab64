/*
 * Answers the view's questions for a table of fixed size and leaves the contents to the derived
 * class. The data method checks the index, then hands the cell to Shown, Spoken, Words or Other
 * according to the role.
 */
#include "review/FigureTableModel.h"

#include <utility>

namespace fivaro {

FigureTableModel::FigureTableModel(QStringList headings, int rows, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings)), rows_(rows) {}

// Cells have no children: a flat table must report no rows under a valid parent.
int FigureTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int FigureTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant FigureTableModel::Other(int, int, int) const {
    return {};
}

QVariant FigureTableModel::data(const QModelIndex& index, int role) const {
    // Past this check row and column are in range, so the derived methods can index their data
    // directly.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Shown(index.row(), index.column());
    case Qt::AccessibleTextRole:
        return Spoken(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return Words(index.column()) ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return Other(index.row(), index.column(), role);
}

// Row headers get no text from here, only the columns do.
QVariant FigureTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount())
        return {};
    return headings_[section];
}

} // namespace fivaro

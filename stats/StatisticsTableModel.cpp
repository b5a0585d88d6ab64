/*
 * Presents the figures as a flat, read-only table in two forms, one for the eye and one for screen
 * readers. data() is the way in: it takes display text from PlayerName or Shown, and spoken text
 * from Spoken, which wraps a word around what Shown gives. With no figures at all the model still
 * reports one row, and Figures returning null is how the other methods recognise it.
 */
#include "stats/StatisticsTableModel.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace fivaro {
namespace {

// In the order of the Column enum, since headerData uses the column as the index here. The texts
// are only marked for translation at this point; tr() looks them up when a heading is asked for.
constexpr const char* Headings[] = {
    QT_TRANSLATE_NOOP("fivaro::StatisticsTableModel", "Player"),
    QT_TRANSLATE_NOOP("fivaro::StatisticsTableModel", "Games"),
    QT_TRANSLATE_NOOP("fivaro::StatisticsTableModel", "Won"),
    QT_TRANSLATE_NOOP("fivaro::StatisticsTableModel", "Mean"),
    QT_TRANSLATE_NOOP("fivaro::StatisticsTableModel", "Best"),
    QT_TRANSLATE_NOOP("fivaro::StatisticsTableModel", "Worst"),
};

// Numbers as the player's language writes them, without thousands
// separators, as the game shows every total.
QLocale NumberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString NumberText(int value) {
    return NumberLocale().toString(value);
}

// Always one decimal, so 245.333 reads 245.3 and 245 reads 245.0, with the locale's own decimal
// sign.
QString MeanText(double mean) {
    return NumberLocale().toString(mean, 'f', 1);
}

} // namespace

StatisticsTableModel::StatisticsTableModel(std::vector<PlayerFigures> rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)) {}

int StatisticsTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children. At least one row is reported, to hold
    // the message shown when there are no games.
    return parent.isValid() ? 0 : std::max(static_cast<int>(rows_.size()), 1);
}

int StatisticsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// The pointer leads into rows_, which no method changes after construction, so it lasts as long as
// the model.
const PlayerFigures* StatisticsTableModel::Figures(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)]
                                                            : nullptr;
}

QString StatisticsTableModel::PlayerName(int row) const {
    const PlayerFigures* figures = Figures(row);
    if (!figures)
        return {};
    if (!figures->computer)
        return figures->name;
    switch (*figures->computer) {
    case Strength::Easy:
        return tr("Computer (Easy)");
    case Strength::Medium:
        return tr("Computer (Medium)");
    case Strength::Expert:
        return tr("Computer (Expert)");
    }
    return {};
}

QString StatisticsTableModel::Shown(const PlayerFigures& figures, int column) const {
    switch (column) {
    case Games:
        return NumberText(figures.games);
    case Won:
        // The second number leaves out games played alone: someone with 12 games, 5 of them with
        // others, and 3 wins reads "3 of 5".
        return tr("%1 of %2").arg(NumberText(figures.won), NumberText(figures.gamesWithOthers));
    case Mean:
        return MeanText(figures.mean);
    case Best:
        return NumberText(figures.best);
    case Worst:
        return NumberText(figures.worst);
    }
    return {};
}

QString StatisticsTableModel::Spoken(const PlayerFigures& figures, int column) const {
    const QString shown = Shown(figures, column);
    switch (column) {
    case Games:
        return figures.games == 1 ? tr("1 game") : tr("%1 games").arg(shown);
    case Won:
        return tr("won %1").arg(shown);
    case Mean:
        return tr("mean %1").arg(shown);
    case Best:
        return tr("best %1").arg(shown);
    case Worst:
        return tr("worst %1").arg(shown);
    }
    return shown;
}

QVariant StatisticsTableModel::data(const QModelIndex& index, int role) const {
    // The check uses rowCount() rather than the size of rows_, so that the message row gets
    // through when there are no figures.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const PlayerFigures* figures = Figures(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (!figures)
            return index.column() == Player ? tr("No finished games yet.") : QString();
        return index.column() == Player ? PlayerName(index.row()) : Shown(*figures, index.column());
    case Qt::AccessibleTextRole:
        // Names and the message row are spoken just as they are shown; only figures need a word
        // added.
        if (!figures || index.column() == Player)
            return data(index, Qt::DisplayRole);
        return Spoken(*figures, index.column());
    case Qt::TextAlignmentRole:
        return index.column() == Player ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                        : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant StatisticsTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    // Besides limiting the answer to column headings, this keeps the index within Headings.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= ColumnCount)
        return {};
    return tr(Headings[section]);
}

} // namespace fivaro

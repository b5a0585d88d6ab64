#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

namespace fivaro {

// A table of the review's figures: each cell shown as text and heard by a
// screen reader with its word, so that a row read whole says what each of its
// figures counts. The columns are given by their headings.
class FigureTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    FigureTableModel(QStringList headings, int rows, QObject* parent);

    virtual QString Shown(int row, int column) const = 0;
    virtual QString Spoken(int row, int column) const = 0;
    // Words go on the left, figures on the right.
    virtual bool Words(int column) const = 0;
    // What a cell shows in another role: nothing unless a table says.
    virtual QVariant Other(int row, int column, int role) const;

private:
    QStringList headings_;
    int rows_;
};

} // namespace fivaro

/*
 * Builds a table of one row per reviewed player by rounding each player's figures once, at
 * construction, and turning them into text when a cell is asked for. The spoken text wraps the
 * shown text, so both carry the same figure. A row number indexes the names and the tallies alike.
 */
#include "review/ReviewPlayersModel.h"

#include <utility>

#include "review/ReviewNumbers.h"

namespace fivaro {
namespace {

std::vector<RoundedTally> Tallies(const GameReview& review) {
    std::vector<RoundedTally> tallies;
    for (const PlayerReview& player : review.players)
        tallies.push_back(InTenths(player));
    return tallies;
}

} // namespace

ReviewPlayersModel::ReviewPlayersModel(std::vector<QString> names, const GameReview& review,
                                       QObject* parent)
    : FigureTableModel(
          {tr("Player"), tr("Start"), tr("Luck"), tr("Lost"), tr("Rounding"), tr("Final")},
          static_cast<int>(review.players.size()), parent),
      names_(std::move(names)), tallies_(Tallies(review)) {
    // Too few names leave blank ones at the end and surplus names are dropped, so Name(row) is
    // valid for every player's row.
    names_.resize(tallies_.size());
}

QString ReviewPlayersModel::Shown(int row, int column) const {
    const RoundedTally& tally = tallies_[static_cast<std::size_t>(row)];
    switch (column) {
    case Player:
        return Name(row);
    case Start:
        return TenthsText(tally.start);
    case Luck:
        return ChangeInTenthsText(tally.luck);
    case Lost:
        return TenthsText(tally.lost);
    case Rounding:
        return ChangeInTenthsText(tally.rounding);
    case Final:
        return TenthsText(tally.final);
    }
    return {};
}

QString ReviewPlayersModel::Spoken(int row, int column) const {
    const QString shown = Shown(row, column);
    switch (column) {
    case Start:
        return tr("start %1").arg(shown);
    case Luck:
        return tr("luck %1").arg(shown);
    case Lost:
        return tr("lost %1").arg(shown);
    case Rounding:
        return tr("rounding %1").arg(shown);
    case Final:
        return tr("final %1").arg(shown);
    }
    // The player's name is spoken as it stands, without an added word.
    return shown;
}

} // namespace fivaro

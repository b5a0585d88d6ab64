#include "game/PlayerList.h"

#include "rules/PlayerNames.h"

namespace fivaro {

bool PlayerList::Contains(const QString& name) const {
    const std::string wanted = CutName(name.toStdString());
    for (const Player& player : players_)
        if (SameName(player.card->Name, wanted))
            return true;
    return false;
}

void PlayerList::Add(const QString& name) {
    auto card = std::make_unique<TPlayerScores>(NewPlayerCard(name.toStdString()));
    QString caption = QString::fromStdString(card->Name);
    players_.push_back({std::move(card), std::move(caption)});
    emit Added(Count() - 1);
}

void PlayerList::SetCaption(int index, const QString& caption) {
    Player& player = players_.at(Slot(index));
    if (player.caption == caption)
        return;
    player.caption = caption;
    emit CaptionChanged(index);
}

void PlayerList::ShowTotal(int index) {
    const TPlayerScores& card = Card(index);
    // One arg() call for both: a name may itself contain "%1" or "%2".
    SetCaption(index, QString("%1 (%2)").arg(QString::fromStdString(card.Name),
                                             QString::number(card.TotalScore)));
}

void PlayerList::ResetCards() {
    for (int i = 0; i < Count(); ++i) {
        ClearScores(Card(i));
        SetCaption(i, QString::fromStdString(Card(i).Name));
    }
}

void PlayerList::Clear() {
    players_.clear();
    emit Cleared();
}

} // namespace fivaro

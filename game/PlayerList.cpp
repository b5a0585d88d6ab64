#include "game/PlayerList.h"

#include <QList>
#include <QTextBoundaryFinder>

#include "base/Bidi.h"
#include "rules/PlayerNames.h"

namespace fivaro {
namespace {

// A name counts by its first MaxNameLength characters, but a cut there may
// fall inside what a player sees as one character: a flag, a letter with its
// accent, a family of emoji. The cut goes back to the last whole one.
QString EnteredName(const QString& typed) {
    if (static_cast<std::size_t>(typed.size()) <= MaxNameLength)
        return typed; // fewer code units than the limit: nothing to cut
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, typed);
    qsizetype kept = 0;
    std::size_t characters = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        characters +=
            static_cast<std::size_t>(QStringView(typed).mid(kept, end - kept).toUcs4().size());
        if (characters > MaxNameLength)
            break;
        kept = end;
    }
    return typed.left(kept);
}

} // namespace

bool PlayerList::Contains(const QString& name) const {
    const std::string wanted = EnteredName(name).toStdString();
    for (const Player& player : players_)
        if (SameName(player.card->Name, wanted))
            return true;
    return false;
}

void PlayerList::Add(const QString& name, Plays plays) {
    auto card = std::make_unique<TPlayerScores>(NewPlayerCard(EnteredName(name).toStdString()));
    QString caption = QString::fromStdString(card->Name);
    players_.push_back({std::move(card), std::move(caption), plays});
    emit Added(Count() - 1);
}

NameRefusal PlayerList::AddPerson(const QString& name, int seats) {
    if (name.isEmpty())
        return NameRefusal::NoName;
    if (Contains(name))
        return NameRefusal::Taken;
    if (SeatsFull(seats))
        return NameRefusal::NoSeatLeft;
    Add(name);
    return NameRefusal::None;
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
    SetCaption(index, QString("%1 (%2)").arg(IsolatedName(QString::fromStdString(card.Name)),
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

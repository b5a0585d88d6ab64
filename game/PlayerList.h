#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "rules/PlayerScores.h"

namespace fivaro {

// Who plays a seat of the game.
enum class Plays { Person, Computer };

// Why a person typed in is not added to the list.
enum class NameRefusal { None, NoName, Taken, NoSeatLeft };

// The players of a game in turn order, each with a card of their own and the
// caption the game shows for them: the bare name until their first turn has
// ended, then the name with their total. The list owns the cards; a card lives
// as long as its player stays on the list.
class PlayerList : public QObject {
    Q_OBJECT
public:
    int Count() const { return static_cast<int>(players_.size()); }
    TPlayerScores& Card(int index) { return *players_.at(Slot(index)).card; }
    const TPlayerScores& Card(int index) const { return *players_.at(Slot(index)).card; }
    const QString& Caption(int index) const { return players_.at(Slot(index)).caption; }
    bool IsComputer(int index) const { return players_.at(Slot(index)).plays == Plays::Computer; }

    // Whether the name is already a player's; a name counts by its first
    // MaxNameLength characters, as it would be entered, and letters a to z
    // match their capitals.
    bool Contains(const QString& name) const;

    // A fresh card for the name, cut to MaxNameLength characters, at the end
    // of the list, with the cut name as its caption.
    void Add(const QString& name, Plays plays = Plays::Person);
    // A person joins, as Add, on one of `seats` seats, under a name that is no
    // other player's.
    NameRefusal AddPerson(const QString& name, int seats);
    bool SeatsFull(int seats) const { return Count() >= seats; }

    void SetCaption(int index, const QString& caption);
    // The caption with the card's total, once the player has had a turn.
    void ShowTotal(int index);
    // Empties every card and gives every player the bare name again.
    void ResetCards();
    // Removes every player together with the card.
    void Clear();

signals:
    void Added(int index);
    void CaptionChanged(int index);
    void Cleared();

private:
    struct Player {
        std::unique_ptr<TPlayerScores> card;
        QString caption;
        Plays plays = Plays::Person;
    };
    static std::size_t Slot(int index) { return static_cast<std::size_t>(index); }

    std::vector<Player> players_;
};

} // namespace fivaro

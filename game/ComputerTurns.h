#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>

#include "rules/RollRules.h"

namespace fivaro {

class Game;

// Plays the computer players' turns, at a pace a person can follow: every
// step (a roll, the dice it keeps marked, its entry) a short visible moment
// after the last. It acts only through the game's own operations, sent as a
// computer, which is to say through what a person's input uses, and only in a
// computer's turn: a new game or the end of the program stops it where it is.
class ComputerTurns : public QObject {
    Q_OBJECT
public:
    explicit ComputerTurns(Game& game);

    // How long a step waits after the last: about half a second, shorter
    // while Quick Roll is on.
    static std::chrono::milliseconds Pause(bool quickRoll);

    // Whether a step is waiting for its moment.
    bool Pending() const { return timer_.isActive(); }
    // Takes the waiting step at once; the timer calls it when its moment comes.
    void StepNow();

signals:
    // What a computer did, in words for whoever cannot see the table.
    void Said(const QString& text);

private:
    void Schedule();
    void MarkToRollAgain();
    QString Name(int player) const;

    Game& game_;
    QTimer timer_;
    // The dice are marked as the computer wants them: its next step rolls.
    bool marked_ = false;
    // The dice it has chosen to roll again.
    std::array<bool, DiceCount> reroll_{};
};

} // namespace fivaro

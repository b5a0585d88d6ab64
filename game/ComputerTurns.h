#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "expert/ExpertPlayer.h"
#include "rules/RollRules.h"

namespace fivaro {

class Game;

// Plays the computer players' turns, at a pace a person can follow: every
// step (a roll, the dice it keeps marked, its entry) a short visible moment
// after the last. It acts only through the game's own operations, sent as a
// computer, which is to say through what a person's input uses, and only in a
// computer's turn: a new game or the end of the program stops it where it is.
// A turn is told in one line as the computer has chosen its entry, and every
// step waits until what has been told can have been heard.
class ComputerTurns : public QObject {
    Q_OBJECT
public:
    using SpeechToCome = std::function<std::chrono::milliseconds()>;

    explicit ComputerTurns(Game& game);

    // How long a step waits after the last: about half a second, shorter
    // while Quick Roll is on.
    static std::chrono::milliseconds Pause(bool quickRoll);

    // How long what has been told still takes to hear; nothing by default.
    void WaitForSpeech(SpeechToCome speechToCome) { speechToCome_ = std::move(speechToCome); }

    // Whether a step is waiting for its moment.
    bool Pending() const { return timer_.isActive(); }
    // Takes the waiting step at once; the timer calls it when its moment comes.
    void StepNow();

signals:
    // A computer's turn in words for whoever cannot see the table: "Computer 2
    // kept 5 and 5, rolled twice, entered 25 in Full house, triple column;
    // total 480.", told just before the entry.
    void Said(const QString& text);

private:
    void Schedule();
    void MarkToRollAgain();
    QString Name(int player) const;
    QString TurnTold(int player, const ExpertStep& entry) const;

    Game& game_;
    QTimer timer_;
    SpeechToCome speechToCome_ = [] { return std::chrono::milliseconds{}; };
    // The dice are marked as the computer wants them: its next step rolls.
    bool marked_ = false;
    // The dice it has chosen to roll again.
    std::array<bool, DiceCount> reroll_{};
    // The faces it kept at its last roll but the first; none before it rolls again.
    std::optional<std::vector<int>> kept_;
    // The entry it has chosen and told, made at its next step.
    std::optional<ExpertStep> entry_;
};

} // namespace fivaro

#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

#include "game/GameLog.h"
#include "records/GameRecords.h"

namespace fivaro {

class Questions;

// The game's log kept in the records file. The file is opened when the first
// game begins, long after the window is shown. Whatever goes wrong with it is
// said once, through the game's boxes, and the game plays on: with a fresh
// file in place of one that could not be used, or without records for the
// rest of the run.
class GameRecorder : public GameLog {
    Q_DECLARE_TR_FUNCTIONS(fivaro::GameRecorder)
public:
    GameRecorder(QString path, Questions& ask);
    ~GameRecorder() override;

    void Began(const std::vector<LoggedSeat>& seats, const Options& options) override;
    void OptionsChanged(const Options& options) override;
    void Rolled(int seat, const std::array<bool, DiceCount>& rolled,
                const DiceFaces& faces) override;
    void Entered(int seat, Category category, Column column, const DiceFaces& faces, int score,
                 const std::optional<std::vector<int>>& finalTotals) override;
    void Undone(int seat) override;
    bool CanContinue() override;
    std::optional<ContinuedGame> Continue() override;
    // The finished games kept, for the statistics; none without records.
    std::vector<FinishedGame> FinishedGames();
    // A game's record, for its review; nothing without records.
    std::optional<RecordedGame> Game(qint64 id);

private:
    // The open file, or nullptr once the records are given up.
    GameRecords* Records();
    // Stores an action of the game being played; a refusal gives the records up.
    void Append(RecordedAction action);
    void GiveUp(const QString& text);
    void GiveUpWriting();

    QString path_;
    Questions& ask_;
    std::unique_ptr<GameRecords> records_;
    bool givenUp_ = false;
    // The game being recorded; 0 between games.
    qint64 game_ = 0;
};

} // namespace fivaro

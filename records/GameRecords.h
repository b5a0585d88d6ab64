#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "options/Options.h"
#include "records/FinishedGame.h"
#include "records/RecordedGame.h"

namespace fivaro {

// The record of every game, in an SQLite file: its players, the options in
// force and every action in order, each written in a transaction of its own
// as it is made, so that a kill loses at most the action being written. The
// journal is a write-ahead log, and a copy of the game that finds the file
// busy with another's write waits for it.
class GameRecords {
public:
    enum class Opening {
        Opened,      // the file is open, made afresh or brought up to date
        SetAside,    // the file found could not be used and was renamed; a fresh one is open
        Unavailable, // no file can be kept there: nothing is recorded
    };
    struct OpenOutcome {
        Opening opening = Opening::Opened;
        // Where the unusable file went, with SetAside.
        QString setAsideAs;
    };

    // The version of the tables this program writes, kept in the file's user_version.
    static constexpr int SchemaVersion = 1;

    // The file in the user's data folder ($XDG_DATA_HOME/triple-fivaro/).
    static QString DefaultPath();

    explicit GameRecords(QString path);
    ~GameRecords();
    GameRecords(const GameRecords&) = delete;
    GameRecords& operator=(const GameRecords&) = delete;

    // Opens the file, making it and its folder where missing and bringing an
    // older one up to date. A file that is damaged, holds other tables or
    // comes from a newer program is renamed and a fresh one made beside it.
    OpenOutcome Open();
    bool IsOpen() const;
    const QString& Path() const { return path_; }

    // Each of these is one transaction; nothing or false when the file refused it.
    std::optional<qint64> BeginGame(const std::vector<RecordedSeat>& seats, const Options& options,
                                    const QDateTime& at);
    bool Append(qint64 game, const RecordedAction& action);
    // The last entry of a game, and the game finished with it: the seats'
    // final totals in turn order, and who won or tied.
    bool Finish(qint64 game, const RecordedAction& lastEntry, const std::vector<int>& totals,
                const QDateTime& at);
    // Removes a game and all of it.
    bool Forget(qint64 game);

    std::optional<RecordedGame> Game(qint64 id) const;
    // The unfinished game acted on last, other than `except` and those
    // another copy of the game that is still running plays.
    std::optional<qint64> LastUnfinished(qint64 except = 0) const;
    // The game is this copy's to play from now on.
    bool TakeOver(qint64 game);
    // Every finished game, the first finished first.
    std::vector<FinishedGame> FinishedGames() const;

private:
    enum class Found { Usable, Unusable, Unreachable };
    Found Connect();
    void Disconnect();
    bool InTransaction(const std::function<bool()>& work);

    QString path_;
    QString connection_;
};

} // namespace fivaro

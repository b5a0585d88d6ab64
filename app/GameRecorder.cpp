/*
 * Stores the game's events as actions under the game whose id is in game_. Records() is the gate
 * to the file: it opens it on first use and yields nullptr for good once the records are given up.
 * Began or Continue sets game_ and must come before a game's events; the entry that carries the
 * final totals clears it. A refused write drops the file, clears game_ and shows a message, after
 * which later events are ignored.
 */
#include "app/GameRecorder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <utility>

#include "game/Questions.h"
#include "records/Replay.h"

namespace fivaro {

GameRecorder::GameRecorder(QString path, Questions& ask) : path_(std::move(path)), ask_(ask) {}

GameRecorder::~GameRecorder() = default;

GameRecords* GameRecorder::Records() {
    if (givenUp_)
        return nullptr;
    if (!records_) {
        records_ = std::make_unique<GameRecords>(path_);
        const GameRecords::OpenOutcome outcome = records_->Open();
        switch (outcome.opening) {
        case GameRecords::Opening::Opened:
            break;
        // The records stay open after this outcome and the player is only told of the move;
        // Unavailable drops them for the rest of the run.
        case GameRecords::Opening::SetAside:
            ask_.Information(
                tr("The game records in %1 could not be used and were moved to %2.  New games "
                   "are recorded in a fresh file.")
                    .arg(QDir::toNativeSeparators(path_),
                         QDir::toNativeSeparators(outcome.setAsideAs)));
            break;
        case GameRecords::Opening::Unavailable:
            GiveUp(tr("The game records cannot be kept in %1.  The game goes on without them.")
                       .arg(QDir::toNativeSeparators(QFileInfo(path_).path())));
            return nullptr;
        }
    }
    return records_.get();
}

std::vector<FinishedGame> GameRecorder::FinishedGames() {
    GameRecords* records = Records();
    return records ? records->FinishedGames() : std::vector<FinishedGame>{};
}

std::optional<RecordedGame> GameRecorder::Game(qint64 id) {
    GameRecords* records = Records();
    return records ? records->Game(id) : std::nullopt;
}

// The state is cleared before the message is shown, so a call that arrives while the box is up
// finds the records gone. The GameRecords object is destroyed here, so a pointer got earlier from
// Records() must not be used afterwards.
void GameRecorder::GiveUp(const QString& text) {
    givenUp_ = true;
    records_.reset();
    game_ = 0;
    ask_.Error(text);
}

void GameRecorder::GiveUpWriting() {
    GiveUp(tr("Unable to write to %1.  The game goes on without records.")
               .arg(QDir::toNativeSeparators(path_)));
}

void GameRecorder::Began(const std::vector<LoggedSeat>& seats, const Options& options) {
    // Cleared first so that, if the new game cannot be started, its actions do not land in the
    // previous game's record.
    game_ = 0;
    GameRecords* records = Records();
    if (!records)
        return;
    std::vector<RecordedSeat> recorded;
    for (const LoggedSeat& seat : seats)
        recorded.push_back({seat.name, seat.computer});
    if (const std::optional<qint64> game =
            records->BeginGame(recorded, options, QDateTime::currentDateTime()))
        game_ = *game;
    else
        GiveUpWriting();
}

void GameRecorder::Append(RecordedAction action) {
    // The id is tested first, so an action outside a recorded game is dropped without opening the
    // file.
    if (game_ == 0 || !Records())
        return;
    action.at = QDateTime::currentDateTime();
    if (!records_->Append(game_, action))
        GiveUpWriting();
}

void GameRecorder::OptionsChanged(const Options& options) {
    RecordedAction action;
    action.options = options;
    Append(action);
}

void GameRecorder::Rolled(int seat, const std::array<bool, DiceCount>& rolled,
                          const DiceFaces& faces) {
    RecordedAction action;
    action.kind = ActionKind::Roll;
    action.seat = seat;
    action.rolled = rolled;
    action.faces = faces;
    Append(action);
}

void GameRecorder::Entered(int seat, Category category, Column column, const DiceFaces& faces,
                           int score, const std::optional<std::vector<int>>& finalTotals) {
    RecordedAction action;
    action.kind = ActionKind::Entry;
    action.seat = seat;
    action.faces = faces;
    action.category = category;
    action.column = column;
    action.score = score;
    // An entry with final totals ends the game: Finish gets the entry and the totals in one call,
    // with the same time for both, instead of going through Append.
    if (!finalTotals) {
        Append(action);
        return;
    }
    if (game_ == 0 || !Records())
        return;
    action.at = QDateTime::currentDateTime();
    if (!records_->Finish(game_, action, *finalTotals, action.at)) {
        GiveUpWriting();
        return;
    }
    // An undo after the last entry therefore leaves the finished record as it is.
    game_ = 0;
}

void GameRecorder::Undone(int seat) {
    RecordedAction action;
    action.kind = ActionKind::Undo;
    action.seat = seat;
    Append(action);
}

bool GameRecorder::CanContinue() {
    GameRecords* records = Records();
    return records && records->LastUnfinished(game_);
}

std::optional<ContinuedGame> GameRecorder::Continue() {
    GameRecords* records = Records();
    if (!records)
        return std::nullopt;
    const std::optional<qint64> last = records->LastUnfinished(game_);
    if (!last)
        return std::nullopt;
    const std::optional<RecordedGame> recorded = records->Game(*last);
    if (!recorded || !records->TakeOver(recorded->id)) {
        GiveUpWriting();
        return std::nullopt;
    }
    // The game it gives way to has no entry that stands: nothing of it is worth keeping.
    if (game_ != 0)
        records->Forget(game_);
    // Set only now because Forget needs the id of the game being replaced; from here new actions
    // go to the continued game's record.
    game_ = recorded->id;
    const ReplayedGame replayed = Replay(*recorded);
    ContinuedGame continued{{}, replayed.cards, replayed.current, replayed.options};
    for (const RecordedSeat& seat : recorded->seats)
        continued.seats.push_back({seat.name, seat.computer});
    return continued;
}

} // namespace fivaro

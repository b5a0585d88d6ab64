/*
 * Keeps games in an SQLite file that several running copies of the program may share, and turns
 * its rows back into games. Open comes first: it connects, checks the tables against the known
 * version, migrates them, and puts an unusable file aside. From then on a game runs through
 * BeginGame, Append for each action and Finish, whose steps share one connection found by name in
 * Qt's registry. Steps of several statements go through InTransaction, which takes the write lock
 * before any work. The text and number helpers come in pairs, one for writing and one for reading,
 * so a change to one side needs the same change to the other. The process number in a game's row
 * tells other copies whether it is still being played.
 */
#include "records/GameRecords.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QUuid>
#include <QVariant>

#include <utility>

#include <cerrno>
#include <signal.h>

#include "rules/GameResult.h"

namespace fivaro {
namespace {

// Long enough for another copy's longest write, the end of a game.
constexpr int BusyTimeoutMs = 5000;

// Kept in alphabetical order, because Connect compares this list as a whole with the names SQLite
// returns sorted. The names must hold no blanks, since they arrive joined by blanks.
const QStringList Tables{"actions", "games", "players"};

// The tables of each version, made from the one before; the first step
// makes them in an empty file.
const std::vector<QStringList> Migrations{
    {
        "CREATE TABLE games (id INTEGER PRIMARY KEY, started TEXT NOT NULL, finished TEXT, "
        "result TEXT, process INTEGER)",
        "CREATE TABLE players (game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE, "
        "seat INTEGER NOT NULL, name TEXT NOT NULL, computer INTEGER, total INTEGER, "
        "PRIMARY KEY (game, seat))",
        "CREATE TABLE actions (game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE, "
        "seq INTEGER NOT NULL, player INTEGER, kind TEXT NOT NULL, rolled INTEGER, faces TEXT, "
        "category INTEGER, column INTEGER, score INTEGER, options TEXT, at TEXT NOT NULL, "
        "PRIMARY KEY (game, seq))",
        "CREATE INDEX unfinished_games ON games (finished)",
    },
};
// The step at index n takes a file from version n to n + 1, so Migrations needs as many steps as
// SchemaVersion says.
static_assert(GameRecords::SchemaVersion == 1, "a new version needs its migration step");

// UTC text of one fixed form sorts as the times do, which LastUnfinished and FinishedGames rely on
// when they let SQLite compare times as text. A time of 14:30:05.120 two hours ahead of UTC is
// stored as 12:30:05.120 with a closing Z.
QString TimeText(const QDateTime& at) {
    return at.toUTC().toString(Qt::ISODateWithMs);
}

// The closing Z makes the result a UTC time; text that does not parse gives an invalid QDateTime.
QDateTime TimeFromText(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// These words are stored in the file and KindFromText matches against them, so rows written under
// a word that is later changed would no longer be read.
const char* KindText(ActionKind kind) {
    switch (kind) {
    case ActionKind::Options:
        return "options";
    case ActionKind::Roll:
        return "roll";
    case ActionKind::Entry:
        return "entry";
    case ActionKind::Undo:
        break;
    }
    return "undo";
}

// Tries each kind's own word, so the words stand in one place. A new kind must join this list too,
// or Game skips its rows.
std::optional<ActionKind> KindFromText(const QString& text) {
    for (ActionKind kind :
         {ActionKind::Options, ActionKind::Roll, ActionKind::Entry, ActionKind::Undo})
        if (text == QLatin1String(KindText(kind)))
            return kind;
    return std::nullopt;
}

// The options as the settings file stores them, key=value apart by blanks.
QString OptionsText(const Options& options) {
    // Default options give "Suggestions=0 KeepSelected=0 QuickRoll=0 ComputerOpponents=0
    // ComputerStrength=2". The key is a string_view, so its length is passed along rather than
    // relying on a closing zero.
    QStringList pairs;
    for (Option option : AllOptions)
        pairs << QString::fromLatin1(OptionKey(option).data(),
                                     static_cast<qsizetype>(OptionKey(option).size())) +
                     '=' + QString::number(StoredValue(options, option));
    return pairs.join(' ');
}

// Asks for each option by key, so the order of the pairs does not matter and unknown keys are
// ignored. An option without a readable number gets its default.
Options OptionsFromText(const QString& text) {
    const QStringList pairs = text.split(' ', Qt::SkipEmptyParts);
    return OptionsFromStored([&pairs](Option option) {
        const QString key = QString::fromLatin1(OptionKey(option).data(),
                                                static_cast<qsizetype>(OptionKey(option).size()));
        for (const QString& pair : pairs)
            if (pair.section('=', 0, 0) == key) {
                bool number = false;
                const int value = pair.section('=', 1).toInt(&number);
                // A matching pair without a number does not end the search: a later pair with the
                // same key may still supply one.
                if (number)
                    return static_cast<std::int16_t>(value);
            }
        return StoredValue(Options{}, option);
    });
}

// A person is stored as NULL and a computer as 0, 1 or 2, the same numbers the settings use.
QVariant StrengthValue(const std::optional<Strength>& computer) {
    if (!computer)
        return QVariant();
    return StoredValue(Options{.computerStrength = *computer}, Option::ComputerStrength);
}

// Borrows the reading of the settings, so any number but 0 and 1 means Expert. Callers must test
// for NULL first: it would convert to 0 and turn a person into an Easy computer.
Strength StrengthFromValue(const QVariant& value) {
    return OptionsFromStored([&value](Option option) {
               return option == Option::ComputerStrength ? static_cast<std::int16_t>(value.toInt())
                                                         : StoredValue(Options{}, option);
           })
        .computerStrength;
}

// Die n sets bit n: with only dice 0 and 2 rolled the mask is 1 + 4 = 5.
int RolledMask(const std::array<bool, DiceCount>& rolled) {
    int mask = 0;
    for (int die = 0; die < DiceCount; ++die)
        if (rolled[static_cast<std::size_t>(die)])
            mask |= 1 << die;
    return mask;
}

// One digit per die in dice order, so faces 2, 5, 1 become "251". Game reads them back by
// position, which holds only while a face is a single digit.
QString FacesText(const DiceFaces& faces) {
    QString text;
    for (int face : faces)
        text += QString::number(face);
    return text;
}

// The query ends with the call, so no open statement is left behind to hold a lock.
bool Run(const QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    return query.exec(statement);
}

// A file made a moment ago by another copy may still be in its first
// journal, which that copy is changing too; the change needs the file to
// itself, and SQLite refuses it at once rather than wait where two copies
// could wait for each other. Only a new file ever meets this.
bool UseWriteAheadLog(const QSqlDatabase& db) {
    // One deadline covers the attempts together, not each one.
    QDeadlineTimer deadline(BusyTimeoutMs);
    for (;;) {
        QSqlQuery journal(db);
        // SQLite answers with the mode now in force, which may still be the old one if it could
        // not switch, so success of the statement alone is not enough.
        if (journal.exec("PRAGMA journal_mode = WAL") && journal.next())
            return journal.value(0).toString() == QLatin1String("wal");
        // Code 5 is SQLite's busy answer and the only one worth another try; other errors end the
        // loop at once.
        if (journal.lastError().nativeErrorCode() != QLatin1String("5") || deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
}

// Whether the copy of the game that played it last is still running, and
// not this one. A process number used again since only keeps a game from
// being taken up until that process ends.
bool PlayedElsewhere(const QVariant& process) {
    if (process.isNull())
        return false;
    const qint64 pid = process.toLongLong();
    // Zero and negative numbers would make kill address groups of processes instead of one.
    if (pid == QCoreApplication::applicationPid() || pid <= 0)
        return false;
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it
    // does, but belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A name beside the file that no file has yet, for a file set aside.
QString SetAsideName(const QString& path) {
    const QFileInfo info(path);
    // For games.sqlite this gives games.unusable- followed by the local date and time, and the
    // suffix is put back below.
    const QString stem =
        info.dir().filePath(info.completeBaseName() + ".unusable-" +
                            QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    QString name = stem + '.' + info.suffix();
    // A name already taken gets -2, then -3 and so on, so an earlier file set aside is not
    // overwritten.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + '-' + QString::number(n) + '.' + info.suffix();
    return name;
}

} // namespace

QString GameRecords::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/triple-fivaro/games.sqlite");
}

// Qt keeps connections by name for the whole process, so each object takes a unique one; a shared
// name would let one object replace another's connection. The file is not touched until Open.
GameRecords::GameRecords(QString path)
    : path_(std::move(path)), connection_("fivaro-records-" + QUuid::createUuid().toString()) {}

GameRecords::~GameRecords() {
    Disconnect();
}

bool GameRecords::IsOpen() const {
    // The false keeps the lookup from opening a closed connection as a side effect of asking.
    return QSqlDatabase::contains(connection_) &&
           QSqlDatabase::database(connection_, false).isOpen();
}

void GameRecords::Disconnect() {
    if (!QSqlDatabase::contains(connection_))
        return;
    QSqlDatabase::database(connection_, false).close();
    // Qt wants no QSqlDatabase or query still using the connection at this point. The temporary
    // above ends with its own statement, and Connect's local objects are gone once it returns.
    QSqlDatabase::removeDatabase(connection_);
}

// Only a file judged Unusable is renamed. An Unreachable one, for instance one that stays locked
// by another copy, is left where it is.
GameRecords::OpenOutcome GameRecords::Open() {
    if (!QDir().mkpath(QFileInfo(path_).path()))
        return {Opening::Unavailable, {}};
    const Found found = Connect();
    if (found == Found::Usable)
        return {Opening::Opened, {}};
    if (found == Found::Unreachable)
        return {Opening::Unavailable, {}};

    // Set aside with its journal, so that the copy kept stays as it was and
    // the fresh file does not take the old journal for its own.
    Disconnect();
    // The journals below take this same name plus their endings, because SQLite finds a database's
    // journal by that naming.
    const QString aside = SetAsideName(path_);
    if (!QFile::rename(path_, aside))
        return {Opening::Unavailable, {}};
    for (const char* journal : {"-wal", "-shm"})
        if (QFile::exists(path_ + journal))
            QFile::rename(path_ + journal, aside + journal);
    // The path is now free, so this connection makes a new file at version 0 without tables, and
    // the migrations fill it.
    if (Connect() != Found::Usable) {
        Disconnect();
        return {Opening::Unavailable, {}};
    }
    return {Opening::SetAside, aside};
}

GameRecords::Found GameRecords::Connect() {
    Disconnect();
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    // A file that cannot be made at all is no file to set aside.
    if (!db.open())
        return QFileInfo::exists(path_) ? Found::Unusable : Found::Unreachable;

    // One statement reads both as one moment left them: another copy may be
    // making the tables of a new file meanwhile.
    QSqlQuery schema(db);
    // SQLite does not read the file's contents on opening, so a damaged file or one that is no
    // database first shows itself here.
    if (!schema.exec("SELECT (SELECT user_version FROM pragma_user_version), "
                     "(SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master "
                     "WHERE type = 'table' ORDER BY name))") ||
        !schema.next())
        return Found::Unusable;
    const int found = schema.value(0).toInt();
    const QStringList names = schema.value(1).toString().split(' ', Qt::SkipEmptyParts);
    // A statement left open would hold a read transaction, in which the
    // journal cannot change.
    schema.finish();
    // Version 0 is accepted only without tables, as a new file; with tables it belongs to
    // something else. A version from 1 up to SchemaVersion must have exactly the tables named
    // above, so one more or one fewer makes the file unusable.
    if (found > SchemaVersion || (found == 0 && !names.isEmpty()) || (found > 0 && names != Tables))
        return Found::Unusable;

    // The mode is stored in the file itself, which is why this waits until the file is known to be
    // the program's own.
    if (!UseWriteAheadLog(db))
        return Found::Unreachable;
    // In a write-ahead log a transaction is whole once written, whenever the
    // process dies; only a crash of the whole system may lose the last ones.
    if (!Run(db, "PRAGMA synchronous = NORMAL") || !Run(db, "PRAGMA foreign_keys = ON"))
        return Found::Unreachable;

    if (found < SchemaVersion) {
        // Another copy may bring the file up to date at the same moment: the
        // version is read again once this copy has the write lock.
        if (!Run(db, "BEGIN IMMEDIATE"))
            return Found::Unreachable;
        QSqlQuery again(db);
        bool done = again.exec("PRAGMA user_version") && again.next();
        // If the version cannot be read, the loop starts at its end and runs nothing. If another
        // copy has migrated meanwhile, the number read is already SchemaVersion and no step runs
        // either; otherwise a new file starts at step 0.
        for (int step = done ? again.value(0).toInt() : SchemaVersion; done && step < SchemaVersion;
             ++step)
            for (const QString& statement : Migrations[static_cast<std::size_t>(step)])
                done = done && Run(db, statement);
        // Closes the reading statement before the commit.
        again.finish();
        done = done && Run(db, QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)) &&
               db.commit();
        if (!done) {
            db.rollback();
            return Found::Unreachable;
        }
    }
    return Found::Usable;
}

// Commits only if the work returns true, and rolls back if either the work or the commit fails.
// SQLite does not nest transactions, so the work must not call a method that comes through here
// again.
bool GameRecords::InTransaction(const std::function<bool()>& work) {
    if (!IsOpen())
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // IMMEDIATE takes the write lock at the start, so waiting for another copy happens here and
    // not halfway through the work.
    if (!Run(db, "BEGIN IMMEDIATE"))
        return false;
    if (work() && db.commit())
        return true;
    db.rollback();
    return false;
}

// The game, its players and its first action are stored together, so no game is left without its
// seats. The id is set inside the work but handed out only after the commit.
std::optional<qint64> GameRecords::BeginGame(const std::vector<RecordedSeat>& seats,
                                             const Options& options, const QDateTime& at) {
    qint64 id = 0;
    const bool begun = InTransaction([&] {
        const QSqlDatabase db = QSqlDatabase::database(connection_, false);
        QSqlQuery game(db);
        game.prepare("INSERT INTO games (started, process) VALUES (?, ?)");
        game.addBindValue(TimeText(at));
        // Lets LastUnfinished in another copy see that this game is being played.
        game.addBindValue(QCoreApplication::applicationPid());
        if (!game.exec())
            return false;
        id = game.lastInsertId().toLongLong();
        QSqlQuery player(db);
        player.prepare("INSERT INTO players (game, seat, name, computer) VALUES (?, ?, ?, ?)");
        for (std::size_t seat = 0; seat < seats.size(); ++seat) {
            // After each exec the bindings start again at the first placeholder, so one prepared
            // statement serves the whole table of players.
            player.addBindValue(id);
            player.addBindValue(static_cast<int>(seat));
            player.addBindValue(seats[seat].name);
            player.addBindValue(StrengthValue(seats[seat].computer));
            if (!player.exec())
                return false;
        }
        // The kind stays at RecordedAction's default; Append writes the options only when the kind
        // is Options.
        RecordedAction start;
        start.options = options;
        start.at = at;
        return Append(id, start);
    });
    return begun ? std::optional<qint64>(id) : std::nullopt;
}

// A single INSERT, so it is a transaction by itself when called alone and joins the open one when
// BeginGame or Finish calls it. That is why it does not go through InTransaction.
bool GameRecords::Append(qint64 game, const RecordedAction& action) {
    if (!IsOpen())
        return false;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // The next seq is worked out within the insert itself, so no other writer can slip in between:
    // the first action of a game gets 1, and one after seq 7 gets 8.
    query.prepare("INSERT INTO actions (game, seq, player, kind, rolled, faces, category, column, "
                  "score, options, at) VALUES (?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM actions "
                  "WHERE game = ?), ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // These flags decide which columns are filled; the rest stay NULL. An undo, for example,
    // stores only its seat, kind and time beside the game and seq.
    const bool seated = action.kind != ActionKind::Options;
    const bool rolled = action.kind == ActionKind::Roll;
    const bool entered = action.kind == ActionKind::Entry;
    query.addBindValue(game);
    // Bound a second time for the inner SELECT. The values must follow the order of the
    // placeholders.
    query.addBindValue(game);
    query.addBindValue(seated ? QVariant(action.seat) : QVariant());
    query.addBindValue(QString::fromLatin1(KindText(action.kind)));
    query.addBindValue(rolled ? QVariant(RolledMask(action.rolled)) : QVariant());
    query.addBindValue(rolled || entered ? QVariant(FacesText(action.faces)) : QVariant());
    query.addBindValue(entered ? QVariant(static_cast<int>(action.category)) : QVariant());
    query.addBindValue(entered ? QVariant(static_cast<int>(action.column)) : QVariant());
    query.addBindValue(entered ? QVariant(action.score) : QVariant());
    query.addBindValue(seated ? QVariant() : QVariant(OptionsText(action.options)));
    query.addBindValue(TimeText(action.at));
    return query.exec();
}

// The last entry, the result and the totals are committed together; if one fails, the entry is not
// stored either and the game stays unfinished.
bool GameRecords::Finish(qint64 game, const RecordedAction& lastEntry,
                         const std::vector<int>& totals, const QDateTime& at) {
    return InTransaction([&] {
        if (!Append(game, lastEntry))
            return false;
        const QSqlDatabase db = QSqlDatabase::database(connection_, false);
        // Narrowed only for finding the result; the players' rows below get the totals as given.
        std::vector<std::int16_t> finals(totals.begin(), totals.end());
        const GameResult result = finals.empty() ? GameResult{} : FindGameResult(finals);
        QSqlQuery finished(db);
        finished.prepare("UPDATE games SET finished = ?, result = ? WHERE id = ?");
        finished.addBindValue(TimeText(at));
        finished.addBindValue(result.tied.empty() ? "won" : "tied");
        finished.addBindValue(game);
        if (!finished.exec())
            return false;
        QSqlQuery total(db);
        total.prepare("UPDATE players SET total = ? WHERE game = ? AND seat = ?");
        // The place in totals is the seat number BeginGame gave. A seat without a row changes
        // nothing and does not count as a failure.
        for (std::size_t seat = 0; seat < totals.size(); ++seat) {
            total.addBindValue(totals[seat]);
            total.addBindValue(game);
            total.addBindValue(static_cast<int>(seat));
            if (!total.exec())
                return false;
        }
        return true;
    });
}

// The players and actions go by ON DELETE CASCADE, which works only because Connect turns foreign
// keys on for this connection. An id that is not in the file also gives true.
bool GameRecords::Forget(qint64 game) {
    return InTransaction([&] {
        QSqlQuery forget(QSqlDatabase::database(connection_, false));
        forget.prepare("DELETE FROM games WHERE id = ?");
        forget.addBindValue(game);
        return forget.exec();
    });
}

std::optional<RecordedGame> GameRecords::Game(qint64 id) const {
    if (!IsOpen())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // One read transaction, so that the game is read as one moment left it.
    if (!db.transaction())
        return std::nullopt;
    RecordedGame game;
    game.id = id;
    QSqlQuery row(db);
    row.prepare("SELECT started FROM games WHERE id = ?");
    row.addBindValue(id);
    if (!row.exec() || !row.next()) {
        db.rollback();
        return std::nullopt;
    }
    game.started = TimeFromText(row.value(0).toString());
    // Sorted by seat, so a player's place in seats matches the seat numbers in the actions.
    QSqlQuery players(db);
    players.prepare("SELECT name, computer FROM players WHERE game = ? ORDER BY seat");
    players.addBindValue(id);
    if (players.exec())
        while (players.next())
            game.seats.push_back(
                {players.value(0).toString(),
                 players.value(1).isNull()
                     ? std::nullopt
                     : std::optional<Strength>(StrengthFromValue(players.value(1)))});
    QSqlQuery actions(db);
    actions.prepare("SELECT player, kind, rolled, faces, category, column, score, options, at "
                    "FROM actions WHERE game = ? ORDER BY seq");
    actions.addBindValue(id);
    if (actions.exec())
        while (actions.next()) {
            const std::optional<ActionKind> kind = KindFromText(actions.value(1).toString());
            // An action of an unknown kind is left out, and the rest of the game is still read.
            if (!kind)
                continue;
            RecordedAction action;
            action.kind = *kind;
            // An options action belongs to no player, which -1 marks.
            action.seat = actions.value(0).isNull() ? -1 : actions.value(0).toInt();
            const int mask = actions.value(2).toInt();
            const QString faces = actions.value(3).toString();
            // Undoes RolledMask and FacesText: a mask of 5 gives true, false, true for the first
            // three dice. NULL columns read as mask 0 and empty text, so no die counts as rolled
            // and the faces are 0.
            for (int die = 0; die < DiceCount; ++die) {
                action.rolled[static_cast<std::size_t>(die)] = (mask >> die) & 1;
                action.faces[static_cast<std::size_t>(die)] =
                    die < faces.size() ? faces[die].digitValue() : 0;
            }
            if (*kind == ActionKind::Entry) {
                action.category = static_cast<Category>(actions.value(4).toInt());
                action.column = static_cast<Column>(actions.value(5).toInt());
                action.score = actions.value(6).toInt();
            }
            if (*kind == ActionKind::Options)
                action.options = OptionsFromText(actions.value(7).toString());
            action.at = TimeFromText(actions.value(8).toString());
            game.actions.push_back(action);
        }
    // Nothing was written, so rolling back simply ends the read.
    db.rollback();
    return game;
}

// The newest action decides, and the higher id where two times are equal. SQLite numbers these
// rows from 1, so the default of 0 excludes no game. Whether a process still runs cannot be asked
// in SQL, so the rows are tested one by one until one is free.
std::optional<qint64> GameRecords::LastUnfinished(qint64 except) const {
    if (!IsOpen())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare("SELECT id, process FROM games WHERE finished IS NULL AND id != ? ORDER BY "
                  "(SELECT MAX(at) FROM actions WHERE actions.game = games.id) DESC, id DESC");
    query.addBindValue(except);
    if (!query.exec())
        return std::nullopt;
    // A game another copy of the game is playing now is that copy's.
    while (query.next())
        if (!PlayedElsewhere(query.value(1)))
            return query.value(0).toLongLong();
    return std::nullopt;
}

// Finding a game with LastUnfinished does not claim it; this does, by storing this process's
// number for other copies to test. The result tells that the statement ran, not that such a game
// exists.
bool GameRecords::TakeOver(qint64 game) {
    QSqlQuery claim(QSqlDatabase::database(connection_, false));
    claim.prepare("UPDATE games SET process = ? WHERE id = ?");
    claim.addBindValue(QCoreApplication::applicationPid());
    claim.addBindValue(game);
    return IsOpen() && claim.exec();
}

// The join gives one row for each player, repeating the game's columns, so a game without players
// does not appear. Sorting by id after the finishing time keeps the rows of two games finished in
// the same millisecond from mixing.
std::vector<FinishedGame> GameRecords::FinishedGames() const {
    std::vector<FinishedGame> games;
    if (!IsOpen())
        return games;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec("SELECT games.id, games.finished, players.name, players.computer, "
                    "players.total FROM games JOIN players ON players.game = games.id "
                    "WHERE games.finished IS NOT NULL ORDER BY games.finished, games.id, "
                    "players.seat"))
        return games;
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        // A new id starts a new game: rows with ids 4, 4, 7 make two games, the first with two
        // seats. This needs a game's rows to stand together, as the query's order ensures.
        if (games.empty() || games.back().id != id)
            games.push_back({id, TimeFromText(query.value(1).toString()), {}});
        games.back().seats.push_back(
            {query.value(2).toString(),
             query.value(3).isNull() ? std::nullopt
                                     : std::optional<Strength>(StrengthFromValue(query.value(3))),
             query.value(4).toInt()});
    }
    return games;
}

} // namespace fivaro

/*
 * Puts the records file through kills, rival processes, foreign contents and an impossible folder,
 * and checks what GameRecords still holds afterwards. Two tests run the separate
 * FIVARO_RECORDS_WRITER program, read the ids of finished games from its output, and compare them
 * with the finished games in the file. Others shape the file themselves, through WriteBytes or
 * through Sql, which opens its own connection beside GameRecords. Replaying the finished games
 * shows whether their actions are complete.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "records/GameRecords.h"
#include "records/Replay.h"

using namespace fivaro;

namespace {

class RecordsFaults : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Tests that write the file before GameRecords opens it need the folder to be there.
        ASSERT_TRUE(QDir().mkpath(folder_));
    }

    // Runs statements on the file apart from the records, as another program would.
    static std::vector<QString> Sql(const QString& path, const QStringList& statements) {
        std::vector<QString> results;
        const QString name = QUuid::createUuid().toString();
        {
            // The inner block destroys the query and the database handle before removeDatabase,
            // which must not be called while they are in use.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery query(db);
                // A statement adds the first column of its first row, or nothing when it fails or
                // has no rows. If the file cannot be opened the result is empty, so a caller
                // expecting a value sees a mismatch.
                for (const QString& statement : statements)
                    if (query.exec(statement) && query.next())
                        results.push_back(query.value(0).toString());
            }
        }
        QSqlDatabase::removeDatabase(name);
        return results;
    }

    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void WriteBytes(const QByteArray& bytes) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Every finished game holds its every action: its entries replay to its totals.
    static void ExpectEveryFinishedGameWhole(const GameRecords& records) {
        // Passes when there are no finished games at all, so the callers also compare FinishedIds.
        for (const FinishedGame& finished : records.FinishedGames()) {
            SCOPED_TRACE(finished.id);
            const std::optional<RecordedGame> game = records.Game(finished.id);
            ASSERT_TRUE(game);
            const ReplayedGame replayed = Replay(*game);
            ASSERT_EQ(replayed.cards.size(), finished.seats.size());
            for (std::size_t seat = 0; seat < finished.seats.size(); ++seat) {
                EXPECT_TRUE(replayed.cards[seat].IsFull());
                EXPECT_EQ(replayed.cards[seat].TotalScore, finished.seats[seat].total);
            }
        }
    }

    static std::set<qint64> FinishedIds(const GameRecords& records) {
        std::set<qint64> ids;
        for (const FinishedGame& finished : records.FinishedGames())
            ids.insert(finished.id);
        return ids;
    }

    QTemporaryDir dir_;
    // Built from dir_, as path_ is from folder_, so these three must stay in this order.
    const QString folder_ = dir_.path() + "/triple-fivaro";
    const QString path_ = folder_ + "/games.sqlite";
};

// A copy of the game killed by SIGKILL gets no chance to finish anything.
// Each action is a transaction of its own, so whatever moment the kill comes
// at, the file is whole, every game reported finished is there with all of
// it, and the game in flight keeps every action before the one being written.
TEST_F(RecordsFaults, ACopyKilledAtAnyMomentLosesNoFinishedGameAndLeavesTheFileWhole) {
    // An ASSERT that fails returns from the test at once; this then kills and reaps the writer,
    // which could otherwise go on running. A pid of -1 means nothing is left to do.
    struct Reaper {
        pid_t pid = -1;
        ~Reaper() {
            if (pid > 0 && ::kill(pid, SIGKILL) == 0)
                waitpid(pid, nullptr, 0);
        }
    };
    // The fixed seed repeats the number of games and reads chosen for each run; where the writer
    // stands at the kill still varies.
    std::mt19937 random(20270104);
    std::set<qint64> reported;
    constexpr int Kills = 30;
    for (int run = 0; run < Kills; ++run) {
        SCOPED_TRACE(run);
        int ids[2];
        ASSERT_EQ(pipe(ids), 0);
        const std::string seed = std::to_string(run + 1);
        const QByteArray file = path_.toLocal8Bit();
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(ids[0]);
            dup2(ids[1], STDOUT_FILENO);
            // The second argument is the number of games, as the test of several copies passes it.
            // With 0 the writer is expected to be still playing when the kill comes.
            execl(FIVARO_RECORDS_WRITER, FIVARO_RECORDS_WRITER, file.constData(), "0", seed.c_str(),
                  static_cast<char*>(nullptr));
            // Reached when execl fails. _exit leaves out the exit handlers and buffered output the
            // child inherited from the test.
            _exit(127);
        }
        Reaper reaper{writer};
        // If the test held this end open, the reading loop after the kill would not meet the end
        // of the pipe and would hang.
        close(ids[1]);
        FILE* lines = fdopen(ids[0], "r");
        ASSERT_NE(lines, nullptr);
        const auto readId = [&]() -> std::optional<qint64> {
            long long id = 0;
            if (std::fscanf(lines, "%lld", &id) != 1)
                return std::nullopt;
            return id;
        };
        // The kill comes in the first game or after one or two finished ones,
        // after up to a hundred reads of the file: at any point of a game.
        const int finished = std::uniform_int_distribution(0, 2)(random);
        for (int i = 0; i < finished; ++i) {
            const std::optional<qint64> id = readId();
            ASSERT_TRUE(id);
            reported.insert(*id);
        }
        const int reads = std::uniform_int_distribution(0, 100)(random);
        for (int i = 0; i < reads; ++i)
            Bytes(path_ + "-wal");
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        // Once waited for, the pid may come to belong to some other process, which the Reaper must
        // not kill.
        reaper.pid = -1;
        // Ids printed before the kill stay in the pipe and are collected here, up to its end.
        while (const std::optional<qint64> id = readId())
            reported.insert(*id);
        std::fclose(lines);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer failed before it was killed";
    }

    EXPECT_EQ(Sql(path_, {"PRAGMA integrity_check"}), std::vector<QString>{"ok"});
    GameRecords records(path_);
    ASSERT_EQ(records.Open().opening, GameRecords::Opening::Opened);
    EXPECT_EQ(FinishedIds(records), reported);
    ExpectEveryFinishedGameWhole(records);
    // The games in flight keep their actions in order, none missing.
    const std::vector<QString> holes =
        Sql(path_, {"SELECT COUNT(*) FROM (SELECT game FROM actions GROUP BY game "
                    "HAVING MAX(seq) != COUNT(*) OR MIN(seq) != 1)"});
    // Numbers run from 1 without gaps. A game left with 1, 2 and 4 has a maximum of 4 but three
    // rows, so it would be counted; so would one starting at 2.
    EXPECT_EQ(holes, std::vector<QString>{"0"});
}

TEST_F(RecordsFaults, CopiesWritingAtOnceEachKeepAllTheirGames) {
    constexpr int Copies = 3;
    constexpr int GamesEach = 4;
    std::vector<std::unique_ptr<QProcess>> copies;
    // The copies are all started before the first is waited for, so that they can write at the
    // same time.
    for (int copy = 0; copy < Copies; ++copy) {
        auto process = std::make_unique<QProcess>();
        process->start(FIVARO_RECORDS_WRITER,
                       {path_, QString::number(GamesEach), QString::number(copy + 1)});
        copies.push_back(std::move(process));
    }
    std::set<qint64> reported;
    for (const auto& copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(120000));
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().toStdString();
        // The split leaves an empty piece after the final newline; taken as a number it would add
        // an id of 0.
        for (const QByteArray& line : copy->readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                reported.insert(line.toLongLong());
    }
    // Three copies of four games make 12. The set drops repeats, so 12 also shows that no id was
    // reported twice.
    EXPECT_EQ(reported.size(), static_cast<std::size_t>(Copies * GamesEach));
    GameRecords records(path_);
    ASSERT_EQ(records.Open().opening, GameRecords::Opening::Opened);
    EXPECT_EQ(FinishedIds(records), reported);
    ExpectEveryFinishedGameWhole(records);
}

// A game cut short by a copy that has ended may be taken up; one that a
// copy still running plays is that copy's.
TEST_F(RecordsFaults, AGameACopyStillRunningPlaysIsNotTakenUp) {
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        _exit(0);
    // Until it is waited for, an ended child keeps its pid as a zombie and could pass for a
    // running process.
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);

    GameRecords records(path_);
    ASSERT_EQ(records.Open().opening, GameRecords::Opening::Opened);
    const auto begin = [&](const QString& name) {
        const std::optional<qint64> id =
            records.BeginGame({{name, std::nullopt}}, Options{}, QDateTime::currentDateTime());
        return id.value_or(0);
    };
    const qint64 endedCopys = begin("Ann");
    const qint64 runningCopys = begin("Bob");
    // Both games were begun by this process, so the owners are written in by hand: the child that
    // ended, and the test's own parent, which stands for a copy still running.
    Sql(path_,
        {QStringLiteral("UPDATE games SET process = %1 WHERE id = %2").arg(ended).arg(endedCopys),
         QStringLiteral("UPDATE games SET process = %1 WHERE id = %2")
             .arg(getppid())
             .arg(runningCopys)});
    // Bob's game was begun last but is passed over because its process runs.
    EXPECT_EQ(records.LastUnfinished(), endedCopys);

    // Once taken up, it is this copy's.
    ASSERT_TRUE(records.TakeOver(endedCopys));
    EXPECT_EQ(
        Sql(path_, {QStringLiteral("SELECT process FROM games WHERE id = %1").arg(endedCopys)}),
        std::vector<QString>{QString::number(QCoreApplication::applicationPid())});
}

TEST_F(RecordsFaults, AFileThatCannotBeUsedIsSetAsideAndAFreshOneTakesItsPlace) {
    const std::vector<std::pair<const char*, std::function<void()>>> files{
        {"damaged",
         [&] {
             QByteArray garbage(8192, '\0');
             for (int i = 0; i < garbage.size(); ++i)
                 garbage[i] = static_cast<char>(i * 37 + 11);
             WriteBytes(garbage);
         }},
        {"of another program",
         [&] {
             Sql(path_, {"CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)",
                         "INSERT INTO notes (text) VALUES ('keep me')"});
         }},
        {"of a newer version",
         [&] {
             {
                 // Closed by the end of the block, before the version in its file is raised by
                 // one.
                 GameRecords ours(path_);
                 ASSERT_EQ(ours.Open().opening, GameRecords::Opening::Opened);
             }
             Sql(path_,
                 {QStringLiteral("PRAGMA user_version = %1").arg(GameRecords::SchemaVersion + 1)});
         }},
    };
    for (const auto& [what, make] : files) {
        SCOPED_TRACE(what);
        QFile::remove(path_);
        ASSERT_NO_FATAL_FAILURE(make());
        // Every byte of it is kept, its journal with it.
        Sql(path_, {"PRAGMA wal_checkpoint(TRUNCATE)"});
        // After the checkpoint a database has its journal folded into the main file, so these
        // bytes can stand for the whole of it.
        const QByteArray found = Bytes(path_);

        GameRecords records(path_);
        const GameRecords::OpenOutcome outcome = records.Open();
        EXPECT_EQ(outcome.opening, GameRecords::Opening::SetAside);
        EXPECT_NE(outcome.setAsideAs, path_);
        EXPECT_TRUE(outcome.setAsideAs.startsWith(folder_ + "/games.unusable-"))
            << outcome.setAsideAs.toStdString();
        EXPECT_EQ(Bytes(outcome.setAsideAs), found);
        ASSERT_TRUE(
            records.BeginGame({{"Ann", std::nullopt}}, Options{}, QDateTime::currentDateTime()));
        EXPECT_EQ(records.LastUnfinished().has_value(), true);

        // The replacement must be recognised as usable and not set aside in its turn.
        GameRecords again(path_);
        EXPECT_EQ(again.Open().opening, GameRecords::Opening::Opened);
        QFile::remove(outcome.setAsideAs);
    }
}

TEST_F(RecordsFaults, AnOlderFileIsBroughtUpToDateInPlace) {
    const std::vector<std::pair<const char*, std::function<void()>>> files{
        {"empty", [&] { WriteBytes({}); }},
        {"a database of no tables yet",
         [&] {
             Sql(path_, {"PRAGMA user_version = 0", "VACUUM"});
         }},
    };
    for (const auto& [what, make] : files) {
        SCOPED_TRACE(what);
        QFile::remove(path_);
        ASSERT_NO_FATAL_FAILURE(make());
        // Without a file here Open would have nothing old to work on, and the case would show
        // nothing about an upgrade.
        ASSERT_TRUE(QFile::exists(path_));
        {
            GameRecords records(path_);
            EXPECT_EQ(records.Open().opening, GameRecords::Opening::Opened);
            EXPECT_TRUE(records.BeginGame({{"Ann", std::nullopt}}, Options{},
                                          QDateTime::currentDateTime()));
        }
        EXPECT_EQ(Sql(path_, {"PRAGMA user_version"}),
                  std::vector<QString>{QString::number(GameRecords::SchemaVersion)});
        EXPECT_EQ(QDir(folder_).entryList({"games.unusable-*"}, QDir::Files), QStringList{});
    }
}

// A regular file where the folder should be refuses the folder also to root.
TEST_F(RecordsFaults, AFolderThatCannotBeMadeKeepsNoRecordsAndRefusesEveryWrite) {
    QFile blocker(dir_.path() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    GameRecords records(dir_.path() + "/blocked/triple-fivaro/games.sqlite");
    EXPECT_EQ(records.Open().opening, GameRecords::Opening::Unavailable);
    EXPECT_FALSE(records.IsOpen());
    // Calls on records that did not open report failure through their results: no id, false, or an
    // empty list.
    EXPECT_FALSE(
        records.BeginGame({{"Ann", std::nullopt}}, Options{}, QDateTime::currentDateTime()));
    EXPECT_FALSE(records.Append(1, {.kind = ActionKind::Undo, .seat = 0}));
    EXPECT_TRUE(records.FinishedGames().empty());
}

} // namespace

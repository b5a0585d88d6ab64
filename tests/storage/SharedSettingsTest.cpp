#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaObject>
#include <QObject>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "storage/HighScoreTable.h"
#include "storage/SettingsFile.h"
#include "storage/Top10.h"
#include "SettingsCopies.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/StoredSettings.h"

using namespace fivaro;
using fivaro::testing::StoredOption;
using namespace std::chrono_literals;

namespace {

std::string RowText(const HighScoreRowText& row) {
    return (row.Name + " | " + row.Score + " | " + row.Date).toStdString();
}

std::string Refusal(const QString& path) {
    return "Unable to write to " + path.toStdString();
}

std::string Outcome(const std::optional<QString>& refusal) {
    return refusal ? refusal->toStdString() : "written";
}

// Several copies of the game finish games and change options on one file at
// the same moment, round after round, each round on a fresh file: the copies
// are real processes, started from settings-copy and set off together.
TEST(SharedSettings, CopiesOfTheGameOnOneFileLoseNoScoreAndNoOptionChange) {
    using namespace fivaro::testing::copies;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    std::vector<std::unique_ptr<QProcess>> copies;
    for (int copy = 0; copy < Copies; ++copy) {
        auto process = std::make_unique<QProcess>();
        process->start(FIVARO_SETTINGS_COPY, {dir.path(), QString::number(copy)});
        ASSERT_TRUE(process->waitForStarted()) << process->errorString().toStdString();
        copies.push_back(std::move(process));
    }
    const auto errors = [&](QProcess& process) {
        return process.errorString().toStdString() + ": " +
               process.readAllStandardError().toStdString();
    };
    constexpr int Wait = 60'000; // a copy that hangs fails the test instead of stalling it
    for (int round = 0; round < Rounds; ++round) {
        for (const auto& copy : copies) {
            copy->write("\n");
            ASSERT_TRUE(copy->waitForBytesWritten(Wait)) << errors(*copy);
        }
        for (const auto& copy : copies) {
            while (!copy->canReadLine())
                ASSERT_TRUE(copy->waitForReadyRead(Wait)) << "round " << round << errors(*copy);
            copy->readLine();
        }
    }
    for (const auto& copy : copies) {
        copy->closeWriteChannel();
        ASSERT_TRUE(copy->waitForFinished(Wait)) << errors(*copy);
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy->exitCode(), 0) << errors(*copy);
    }

    std::vector<Game> finished;
    std::vector<std::string> played;
    for (int copy = 0; copy < Copies; ++copy)
        for (int game = 0; game < GamesPerCopy; ++game)
            finished.push_back(GameOf(copy, game));
    const auto rowOf = [](const Game& g) {
        return RowText({g.name, QString::number(g.score), HighScoreDate(g.date)});
    };
    for (const Game& g : finished)
        played.push_back(rowOf(g));
    std::sort(finished.begin(), finished.end(),
              [](const Game& a, const Game& b) { return a.score > b.score; });
    std::vector<std::string> expectedRows;
    for (const Game& g : finished)
        expectedRows.push_back(rowOf(g));
    expectedRows.resize(HighScoreRows, RowText({QString::fromUtf8(EmptyHighScoreName),
                                                QString::number(EmptyHighScore),
                                                QString::fromUtf8(EmptyHighScoreDate)}));

    int wrongTables = 0, lostScores = 0, strangeRows = 0, disorderedTables = 0, lostOptions = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const SettingsFile file(RoundPath(dir.path(), round));
        const std::vector<HighScoreRowText> rows = HighScoreDisplayRows(file);
        std::vector<std::string> rowTexts;
        for (const HighScoreRowText& row : rows)
            rowTexts.push_back(RowText(row));
        for (const std::string& game : played)
            lostScores += std::count(rowTexts.begin(), rowTexts.end(), game) == 0;
        for (const std::string& row : rowTexts)
            strangeRows += std::count(expectedRows.begin(), expectedRows.end(), row) == 0;
        disorderedTables +=
            !std::is_sorted(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                return a.Score.toInt() > b.Score.toInt();
            });
        for (int copy = 0; copy < Copies; ++copy)
            for (int game = 0; game < GamesPerCopy; ++game)
                lostOptions += StoredOption(file, OptionKey(copy, game)) != 1;
        if (rowTexts != expectedRows && wrongTables++ == 0) {
            EXPECT_EQ(rowTexts, expectedRows) << "the first table that differs";
        }
    }
    const int games = Rounds * Copies * GamesPerCopy;
    EXPECT_EQ(wrongTables, 0) << "tables other than the games played, of " << Rounds;
    EXPECT_EQ(lostScores, 0) << "of " << games << " scores";
    EXPECT_EQ(strangeRows, 0) << "rows with a name, score or date of another game, of "
                              << Rounds * HighScoreRows;
    EXPECT_EQ(disorderedTables, 0) << "tables out of order, of " << Rounds;
    EXPECT_EQ(lostOptions, 0) << "of " << games << " option changes";
}

class SharedSettingsFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    QStringList FolderEntries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    static void SetAge(const QString& path, std::chrono::seconds age) {
        const time_t then = time(nullptr) - static_cast<time_t>(age.count());
        const utimbuf times{then, then};
        ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
    }

    // The change of a file that held "QuickRoll=1" alone, which leaves no lock behind.
    void ExpectLockTakenOver(SettingsFile& file) {
        EXPECT_EQ(Outcome(file.WriteOption("QuickRoll", 0)), "written");
        EXPECT_EQ(FileBytes(path_), "[Options]\nQuickRoll=0\n");
        EXPECT_EQ(FolderEntries(), QStringList{"FV.INI"});
    }
    void ExpectEveryChangeRefused(SettingsFile& file, const QByteArray& stored) {
        EXPECT_EQ(Outcome(file.WriteOption("QuickRoll", 0)), Refusal(path_));
        EXPECT_EQ(Outcome(UpdateHighScores(file, {{"Ann", 120}}, QDate(2025, 1, 2))),
                  Refusal(path_));
        EXPECT_EQ(Outcome(ClearHighScores(file)), Refusal(path_));
        EXPECT_EQ(FileBytes(path_), stored);
    }

    QTemporaryDir dir_;
    const QString path_ = dir_.filePath("FV.INI");
    const QString lockPath_ = path_ + ".lock";
};

// A change waits for the lock of another copy that is at work, and takes over
// a lock that no copy holds any more; the wait is short here, where the game
// waits seconds.
TEST_F(SharedSettingsFile, AChangeWaitsForAHeldLockAndTakesOverALeftOne) {
    const QByteArray stored = "[Options]\nQuickRoll=1\n";
    const QByteArray otherMachine = "4242\nfivaro\nanother-machine\n";
    struct Case {
        const char* what;
        std::function<void()> lock; // leaves the lock file in place
        bool taken;
    };
    std::unique_ptr<QLockFile> held;
    const Case cases[] = {
        {"held by a copy at work (this process)",
         [&] {
             held = std::make_unique<QLockFile>(lockPath_);
             ASSERT_TRUE(held->tryLock(0));
         },
         false},
        {"left by a copy whose process has ended",
         [&] {
             const pid_t child = fork();
             if (child == 0) {
                 QLockFile lock(lockPath_);
                 _exit(lock.tryLock(0) ? 0 : 1); // ends without unlocking
             }
             int status = 0;
             ASSERT_EQ(waitpid(child, &status, 0), child);
             ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
         },
         true},
        {"left empty a minute ago by a copy killed as it made it",
         [&] {
             WriteBytes(lockPath_, "");
             SetAge(lockPath_, 60s);
         },
         true},
        {"empty, but made just now", [&] { WriteBytes(lockPath_, ""); }, false},
        {"held on another machine, an hour ago",
         [&] {
             WriteBytes(lockPath_, otherMachine);
             SetAge(lockPath_, 3600s);
         },
         true},
        {"held on another machine, just now", [&] { WriteBytes(lockPath_, otherMachine); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        held.reset();
        QFile::remove(lockPath_);
        ASSERT_NO_FATAL_FAILURE(WriteBytes(path_, stored));
        ASSERT_NO_FATAL_FAILURE(c.lock());
        ASSERT_TRUE(QFileInfo::exists(lockPath_));
        const QByteArray lock = FileBytes(lockPath_);

        SettingsFile file(path_, 50ms);
        if (c.taken) {
            ExpectLockTakenOver(file);
        } else {
            ExpectEveryChangeRefused(file, stored);
            EXPECT_EQ(FileBytes(lockPath_), lock);
        }
    }
}

// A change that waits for another copy's lock in the event loop lets the
// program's queued calls and timers run meanwhile, and still ends its wait
// with the refusal, having changed nothing.
TEST_F(SharedSettingsFile, AChangeWaitingInTheEventLoopLetsItRunAndStillRefuses) {
    const QByteArray stored = "[Options]\nQuickRoll=1\n";
    ASSERT_NO_FATAL_FAILURE(WriteBytes(path_, stored));
    QLockFile otherCopy(lockPath_);
    ASSERT_TRUE(otherCopy.tryLock(0));
    SettingsFile file(path_, 100ms);
    file.SetLockPause(PauseInEventLoop);

    QObject receiver;
    bool queuedCallRan = false;
    QMetaObject::invokeMethod(
        &receiver, [&] { queuedCallRan = true; }, Qt::QueuedConnection);
    bool edited = false;
    EXPECT_EQ(Outcome(file.Change([&](SettingsChange&) { edited = true; })), Refusal(path_));
    EXPECT_TRUE(queuedCallRan);
    EXPECT_FALSE(edited);
    EXPECT_EQ(FileBytes(path_), stored);
}

// Whatever lies at the lock's place, a change ends within its wait: a place
// that is no regular file (a FIFO, which blocks whoever opens it, a device, a
// link to either, a folder) is refused at once, also at the place of the
// helper lock that guards taking over a stale one; a lock file far larger than
// any copy writes is no copy's lock and is taken over like an empty one.
TEST_F(SharedSettingsFile, ALockPlaceThatHoldsNoLockFileNeverHoldsAChangeUp) {
    const QByteArray stored = "[Options]\nQuickRoll=1\n";
    const QString helperPath = lockPath_ + ".rmlock";
    const QString fifoPath = dir_.filePath("fifo");
    const auto makeFifo = [](const QString& path) {
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << std::strerror(errno);
    };
    const auto makeLargeLock = [&](std::chrono::seconds age) {
        QFile lock(lockPath_);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        ASSERT_TRUE(lock.resize(200 << 20)); // sparse: no block is written
        lock.close();
        SetAge(lockPath_, age);
    };
    struct Case {
        const char* what;
        std::function<void()> place;
        bool taken;
    };
    const Case cases[] = {
        {"a FIFO", [&] { makeFifo(lockPath_); }, false},
        {"a link to a FIFO",
         [&] {
             makeFifo(fifoPath);
             ASSERT_TRUE(QFile::link(fifoPath, lockPath_));
         },
         false},
        {"a link to a device", [&] { ASSERT_TRUE(QFile::link("/dev/zero", lockPath_)); }, false},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(fifoPath, lockPath_)); }, false},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(lockPath_)); }, false},
        {"a FIFO as the helper lock", [&] { makeFifo(helperPath); }, false},
        {"a stale lock behind a FIFO as the helper lock",
         [&] {
             WriteBytes(lockPath_, "");
             SetAge(lockPath_, 60s);
             makeFifo(helperPath);
         },
         false},
        {"a link to a device as the helper lock",
         [&] { ASSERT_TRUE(QFile::link("/dev/zero", helperPath)); }, false},
        {"a 200 MB lock file left a minute ago", [&] { makeLargeLock(60s); }, true},
        {"a 200 MB lock file as the helper lock, beside a stale lock",
         [&] {
             WriteBytes(lockPath_, "");
             SetAge(lockPath_, 60s);
             QFile helper(helperPath);
             ASSERT_TRUE(helper.open(QIODevice::WriteOnly));
             ASSERT_TRUE(helper.resize(200 << 20));
             helper.close();
             SetAge(helperPath, 60s);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& path : {lockPath_, helperPath, fifoPath})
            if (!QFile::remove(path))
                QDir().rmdir(path);
        ASSERT_NO_FATAL_FAILURE(WriteBytes(path_, stored));
        ASSERT_NO_FATAL_FAILURE(c.place());
        const QStringList entries = FolderEntries();

        // A wait far beyond any test's time: a refusal cannot come from its
        // end, so each one here comes at once.
        SettingsFile file(path_, 24h);
        if (c.taken) {
            ExpectLockTakenOver(file);
        } else {
            ExpectEveryChangeRefused(file, stored);
            EXPECT_EQ(FolderEntries(), entries);
        }
    }
}

// The kernel's own count of the opens of the settings file.
class OpenCounter {
public:
    explicit OpenCounter(const QString& folder)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          // Closes are watched as well: the kernel merges an event into an
          // equal one still unread, so opens with nothing in between would
          // count once.
          watch_(fd_ < 0 ? -1
                         : inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                                             IN_OPEN | IN_CLOSE)) {}
    ~OpenCounter() {
        if (fd_ >= 0)
            close(fd_);
    }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    bool Watching() const { return watch_ >= 0; }

    // The opens of the file of this name since the last call. An open is
    // reported before it returns, so nothing is waited for.
    int Opens(const std::string& name) {
        int opens = 0;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;)
            for (const char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                opens += (event->mask & IN_OPEN) != 0 && event->len > 0 && name == event->name;
                at += sizeof(inotify_event) + event->len;
            }
        return opens;
    }

private:
    int fd_;
    int watch_;
};

// Every operation reads the file once, so that its reads agree with each other
// and a large file is parsed once, not once for every key.
TEST_F(SharedSettingsFile, EveryOperationReadsTheFileOnce) {
    QByteArray full = "[Options]\nSuggestions=1\nKeepSelected=0\nQuickRoll=1\n[Top10]\n";
    for (int row = 1; row <= 10; ++row)
        full += QStringLiteral("Name%1=Player %1\nScore%1=%2\nDate%1=Mar 07, 1996\n")
                    .arg(row)
                    .arg(500 - 10 * row)
                    .toUtf8();
    fivaro::testing::ScriptedMessageBoxes boxes;
    SettingsFile settings(path_);
    struct Case {
        const char* what;
        std::function<void()> operation;
        int opens;
    };
    const Case cases[] = {
        {"the options at start-up",
         [&] {
             settings.ReadOptions({"Suggestions", "KeepSelected", "QuickRoll"});
         },
         1},
        {"the High Scores dialog", [&] { TfrmTop10 dialog(settings, boxes); }, 1},
        {"the dialog cleared: its rows, the erase and the emptied rows",
         [&] {
             TfrmTop10 dialog(settings, boxes);
             boxes.Answer(true);
             QTest::mouseClick(dialog.findChild<QPushButton*>("ClearBtn"), Qt::LeftButton);
         },
         3},
        {"a game's end",
         [&] {
             ASSERT_EQ(UpdateHighScores(settings, {{"Ann", 600}}, QDate(2025, 1, 2)), std::nullopt);
         },
         1},
        {"an option change", [&] { ASSERT_EQ(settings.WriteOption("QuickRoll", 0), std::nullopt); },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(WriteBytes(path_, full));
        OpenCounter counter(dir_.path());
        ASSERT_TRUE(counter.Watching());
        ASSERT_NO_FATAL_FAILURE(c.operation());
        EXPECT_EQ(counter.Opens("FV.INI"), c.opens);
    }
}

} // namespace

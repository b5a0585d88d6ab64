#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/HighScoreTable.h"
#include "storage/SettingsFile.h"
#include "tests/support/OwnFilesystem.h"
#include "tests/support/StoredSettings.h"

using namespace fivaro;
using fivaro::testing::StoredText;
using fivaro::testing::StoredOption;
using fivaro::testing::OwnFilesystem;
using namespace std::chrono_literals;

namespace {

// Bytes, texts and write outcomes are checked as std::string, which a failure
// message shows as text.
using Bytes = std::string;

std::string Refusal(const QString& path) {
    return "Unable to write to " + path.toStdString();
}

std::string Outcome(const std::optional<QString>& refusal) {
    return refusal ? refusal->toStdString() : "written";
}

Bytes Lines(std::initializer_list<const char*> lines) {
    Bytes bytes;
    for (const char* line : lines)
        bytes += std::string(line) + "\n";
    return bytes;
}

// What a player has stored: an option and a row of the high-score table.
const Bytes Stored =
    Lines({"[Options]", "QuickRoll=1", "[Top10]", "Name1=Ann", "Score1=120", "Date1=Mar 07, 1996"});

class SettingsFaults : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(folder_));
    }

    void WriteBytes(const QString& path, const Bytes& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }
    void WriteBytes(const Bytes& bytes) { WriteBytes(path_, bytes); }

    static Bytes FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : Bytes();
    }
    Bytes FileBytes() const { return FileBytes(path_); }

    QStringList FolderEntries() const {
        QStringList entries = QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot);
        entries.removeAll(OwnFilesystem::FillerName());
        return entries;
    }

    // Every kind of write the program makes, each of which must be refused.
    static void ExpectEveryWriteRefused(SettingsFile& file) {
        const std::string refused = Refusal(file.Path());
        EXPECT_EQ(Outcome(file.WriteTexts("Top10", {{"Name1", "Bob"}})), refused);
        EXPECT_EQ(Outcome(UpdateHighScores(file, {{"Bob", 5}}, QDate(2025, 1, 2))), refused);
        EXPECT_EQ(Outcome(file.WriteOption("QuickRoll", 0)), refused);
        EXPECT_EQ(Outcome(file.EraseSection("Top10")), refused);
    }

    QTemporaryDir dir_;
    const QString folder_ = dir_.path() + "/config/fivaro";
    const QString path_ = folder_ + "/FV.INI";
};

// A disk that refuses to take more, also from root. With no room, a write
// through a buffer only fails when the buffer is flushed, which must still
// keep the old file rather than put a short one in its place.
TEST_F(SettingsFaults, AFullOrReadOnlyDiskRefusesEveryWriteAndKeepsTheOldFile) {
    std::string refusal;
    const std::unique_ptr<OwnFilesystem> disk = OwnFilesystem::Mount(folder_, 64 * 1024, refusal);
    if (!disk)
        GTEST_SKIP() << "no filesystem of its own (" << refusal
                     << "); AFullDeviceAtTheFilesPlace... stands in for a full disk";

    constexpr std::size_t Block = 4096;
    // Four blocks, so that one block left free holds only part of a new copy.
    const Bytes large = Stored + "[Notes]\nText=" + Bytes(3 * Block, 'n') + "\n";
    const auto fill = [](std::size_t leaveFree) {
        return [leaveFree](OwnFilesystem& fs) { return fs.FillUp(leaveFree); };
    };
    const auto readOnly = [](OwnFilesystem& fs) { return fs.SetReadOnly(true); };
    // The lock beside the file takes a block as well, so with none free even
    // erasing from no file, which would write an empty one, is refused.
    struct Case {
        const char* what;
        Bytes stored; // empty: there is no file yet
        std::function<bool(OwnFilesystem&)> refuse;
    };
    const Case cases[] = {
        {"no block free", Stored, fill(0)},
        {"one block free for a copy that needs four", large, fill(Block)},
        {"no block free and no file yet", {}, fill(0)},
        {"mounted read-only", Stored, readOnly},
        {"mounted read-only and no file yet", {}, readOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(disk->SetReadOnly(false));
        disk->MakeRoom();
        QFile::remove(path_);
        if (!c.stored.empty()) {
            ASSERT_NO_FATAL_FAILURE(WriteBytes(c.stored));
        }
        const QStringList entries = FolderEntries();
        ASSERT_TRUE(c.refuse(*disk));

        // No lock file can be made on a full or read-only disk, and no waiting
        // mends that: a refusal that waited would never come.
        SettingsFile file(path_, 10min);
        ExpectEveryWriteRefused(file);
        EXPECT_EQ(QFileInfo::exists(path_), !c.stored.empty());
        EXPECT_EQ(FileBytes(), c.stored);
        EXPECT_EQ(FolderEntries(), entries);
        EXPECT_EQ(StoredOption(file, "QuickRoll"), c.stored.empty() ? 0 : 1);

        // Once there is room again, the next write goes through and keeps the rest.
        ASSERT_TRUE(disk->SetReadOnly(false));
        disk->MakeRoom();
        EXPECT_EQ(Outcome(file.WriteOption("Suggestions", 1)), "written");
        EXPECT_EQ(StoredOption(file, "Suggestions"), 1);
        EXPECT_EQ(StoredText(file, "Top10", "Name1", " --- ").toStdString(),
                  c.stored.empty() ? " --- " : "Ann");
    }
}

TEST_F(SettingsFaults, AFullDeviceAtTheFilesPlaceReadsAsNoFileAndIsNeverReplaced) {
    // Root may replace a device file that a write goes to, so the link points
    // at a full device of the test's own, never at the machine's /dev/full;
    // others may not make a device, nor replace /dev/full, and link to that.
    const QString ownDevice = folder_ + "/full";
    const dev_t fullDevice = makedev(1, 7);
    QString device = "/dev/full";
    if (mknod(QFile::encodeName(ownDevice).constData(), S_IFCHR | 0666, fullDevice) == 0)
        device = ownDevice;
    else if (geteuid() == 0)
        GTEST_SKIP() << "root cannot make a device here: " << std::strerror(errno);
    ASSERT_TRUE(QFile::link(device, path_));
    const QStringList entries = FolderEntries();

    SettingsFile file(path_);
    EXPECT_EQ(StoredOption(file, "QuickRoll"), 0);
    EXPECT_EQ(StoredText(file, "Top10", "Name1", " --- ").toStdString(), " --- ");
    ExpectEveryWriteRefused(file);

    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(device).constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_EQ(info.st_rdev, fullDevice);
    EXPECT_TRUE(QFileInfo(path_).isSymLink());
    EXPECT_EQ(FolderEntries(), entries);
}

// Someone deletes or replaces the file while the game runs. Each
// access opens the file anew, so a write keeps what is there at that moment.
TEST_F(SettingsFaults, TheFileDeletedOrReplacedBetweenTwoAccesses) {
    const QString elsewhere = dir_.path() + "/elsewhere/FV.INI";
    const Bytes afterFirst = Lines({"[Options]", "QuickRoll=1", "Suggestions=1", "[Top10]",
                                    "Name1=Ann", "Score1=120", "Date1=Mar 07, 1996"});
    const Bytes onlySecond = Lines({"[Top10]", "Name2=Bob"});
    struct Case {
        const char* what;
        std::function<void()> change;
        QString readFrom;  // where the second write's result ends up
        Bytes afterSecond; // empty: the second write is refused
        bool link;
    };
    const Case cases[] = {
        {"the file deleted", [&] { QFile::remove(path_); }, path_, onlySecond, false},
        {"its folder deleted", [&] { QDir(folder_).removeRecursively(); }, path_, onlySecond,
         false},
        {"replaced by another program's new copy",
         [&] {
             // As a careful program saves: a new file renamed over the old one.
             WriteBytes(folder_ + "/other", Lines({"[Top10]", "Name1=Cid", "Score1=300"}));
             ASSERT_EQ(std::rename(QFile::encodeName(folder_ + "/other").constData(),
                                   QFile::encodeName(path_).constData()),
                       0);
         },
         path_, Lines({"[Top10]", "Name1=Cid", "Score1=300", "Name2=Bob"}), false},
        {"replaced by a link to the file moved elsewhere",
         [&] {
             ASSERT_TRUE(QDir().mkpath(QFileInfo(elsewhere).path()));
             ASSERT_TRUE(QFile::rename(path_, elsewhere));
             ASSERT_TRUE(QFile::link(elsewhere, path_));
         },
         elsewhere, afterFirst + "Name2=Bob\n", true},
        {"replaced by a link into a folder that is not there",
         [&] {
             QFile::remove(path_);
             ASSERT_TRUE(QFile::link(dir_.path() + "/missing/FV.INI", path_));
         },
         path_,
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir_.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder_));
        ASSERT_NO_FATAL_FAILURE(WriteBytes(Stored));
        SettingsFile file(path_);
        ASSERT_EQ(Outcome(file.WriteOption("Suggestions", 1)), "written");
        ASSERT_EQ(FileBytes(), afterFirst);

        ASSERT_NO_FATAL_FAILURE(c.change());
        const std::string outcome = Outcome(file.WriteTexts("Top10", {{"Name2", "Bob"}}));

        if (c.afterSecond.empty()) {
            EXPECT_EQ(outcome, Refusal(path_));
        } else {
            EXPECT_EQ(outcome, "written");
            EXPECT_EQ(StoredText(file, "Top10", "Name2", " --- ").toStdString(), "Bob");
        }
        EXPECT_EQ(FileBytes(c.readFrom), c.afterSecond);
        EXPECT_EQ(QFileInfo(path_).isSymLink(), c.link);
    }
}

// A writer killed by SIGKILL gets no chance to clean up. The file is replaced
// atomically, so whatever moment the kill comes at, a reader sees the old or
// the new file whole, and what a killed writer may leave behind is never
// taken for the file by a later run.
TEST_F(SettingsFaults, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    // A megabyte makes every write take long enough to be hit in the middle.
    const QString a(1 << 20, u'a');
    const QString b(1 << 20, u'b');
    const Bytes withA = Stored + "[Notes]\nFiller=" + a.toStdString() + "\n";
    const Bytes withB = Stored + "[Notes]\nFiller=" + b.toStdString() + "\n";
    const auto whole = [&](const Bytes& bytes) { return bytes == withA || bytes == withB; };
    ASSERT_NO_FATAL_FAILURE(WriteBytes(withB));

    // A failed check must not leave a writer running.
    struct Reaper {
        pid_t pid = -1;
        ~Reaper() {
            if (pid > 0 && ::kill(pid, SIGKILL) == 0)
                waitpid(pid, nullptr, 0);
        }
    };
    std::mt19937 random(20261222);
    constexpr int Kills = 50;
    for (int run = 0; run < Kills; ++run) {
        SCOPED_TRACE(run);
        int writes[2];
        ASSERT_EQ(pipe(writes), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child writes until it is killed and reports each finished write.
            close(writes[0]);
            SettingsFile file(path_);
            for (bool useA = true;; useA = !useA)
                if (file.WriteTexts("Notes", {{"Filler", useA ? a : b}}) ||
                    ::write(writes[1], "w", 1) != 1)
                    _exit(1);
        }
        Reaper reaper{writer};
        close(writes[1]);
        // The kill comes after a few finished writes and up to two hundred
        // whole reads of the file, about as long as a write takes with its
        // sync to disk: at any point of the next write, or just after it.
        const int finished = std::uniform_int_distribution(1, 3)(random);
        char done = 0;
        for (int i = 0; i < finished; ++i)
            ASSERT_EQ(read(writes[0], &done, 1), 1);
        const int reads = std::uniform_int_distribution(0, 200)(random);
        int tornReads = 0;
        for (int i = 0; i < reads; ++i)
            tornReads += whole(FileBytes()) ? 0 : 1;
        EXPECT_EQ(tornReads, 0);
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        reaper.pid = -1;
        close(writes[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer failed before it was killed";
        EXPECT_TRUE(whole(FileBytes())) << "the kill left a torn file";
    }

    // The temporary file of a killed write has no name, unless the kill came
    // between naming and renaming it or the filesystem has no unnamed files.
    // One such stale copy, torn, is planted as well. The killed writer's lock
    // stays too, and the next write takes it over: its process is gone.
    QStringList leftovers = FolderEntries();
    leftovers.removeOne("FV.INI");
    leftovers.removeOne("FV.INI.lock");
    for (const QString& leftover : leftovers)
        EXPECT_TRUE(leftover.startsWith("FV.INI.")) << leftover.toStdString();
    const QString stale = folder_ + "/FV.INI.Xq3Zp0";
    const Bytes torn = withA.substr(0, withA.size() / 2);
    ASSERT_NO_FATAL_FAILURE(WriteBytes(stale, torn));
    leftovers << "FV.INI.Xq3Zp0";
    leftovers.sort();

    SettingsFile file(path_);
    EXPECT_EQ(StoredText(file, "Top10", "Name1", " --- ").toStdString(), "Ann");
    ASSERT_EQ(Outcome(file.WriteOption("QuickRoll", 0)), "written");
    ASSERT_EQ(Outcome(file.WriteTexts("Notes", {{"Filler", "c"}})), "written");
    EXPECT_EQ(FileBytes(), Lines({"[Options]", "QuickRoll=0", "[Top10]", "Name1=Ann", "Score1=120",
                                  "Date1=Mar 07, 1996", "[Notes]", "Filler=c"}));
    EXPECT_EQ(FileBytes(stale), torn);
    QStringList after = FolderEntries();
    after.removeOne("FV.INI");
    after.sort();
    EXPECT_EQ(after, leftovers);
}

} // namespace

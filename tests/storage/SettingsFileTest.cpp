/*
 * Runs SettingsFile against real files in a fresh temporary folder and compares both the values
 * read and the exact bytes left on disk. Tests usually put down raw bytes with the fixture's
 * helpers, act through a SettingsFile on the same path, then read back through the Stored helpers
 * and through plain QFile, so that parser and writer cannot hide each other's mistakes. Write and
 * erase calls give an empty optional on success and a message naming the path on refusal. Refusal
 * tests also compare folder listings, which shows up stray lock or temporary files.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storage/HighScoreTable.h"
#include "storage/SettingsFile.h"
#include "tests/support/StoredSettings.h"

using namespace fivaro;
using fivaro::testing::StoredInt;
using fivaro::testing::StoredOption;
using fivaro::testing::StoredText;
using namespace std::chrono_literals;

// Failure messages show bytes and texts as strings rather than as lists of bytes.
void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << ::testing::PrintToString(bytes.toStdString());
}
// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads stand in the global
// namespace beside Qt's types and not in the unnamed one below.
void PrintTo(const QString& text, std::ostream* out) {
    *out << ::testing::PrintToString(text.toStdString());
}

namespace {

// The whole message is compared, so the path must be spelled exactly as it was given to
// SettingsFile.
QString Refusal(const QString& path) {
    return QStringLiteral("Unable to write to ") + path;
}

// The ending follows each line, the last one too: "a" and "b" give "a\nb\n", and an empty list
// gives no bytes.
QByteArray Lines(const QList<QByteArray>& lines, const QByteArray& ending = "\n") {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + ending;
    return bytes;
}

class SettingsFileTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on paths below a
    // folder that was never made.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Missing parent folders are made and an existing file is cut to nothing first. A failed
    // ASSERT leaves only this helper: the test is marked as failed but runs on.
    void WriteBytes(const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    void WriteBytes(const QByteArray& bytes) { WriteBytes(path_, bytes); }

    // A file that cannot be opened gives the same empty array as an empty file, so only a
    // comparison with expected content proves that it exists.
    static QByteArray FileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QByteArray FileBytes() const { return FileBytes(path_); }

    // Opening a pipe blocks until someone writes to it, so it must never be opened.
    QString MakePipe() {
        const QString path = folder_ + "/pipe/FV.INI";
        QDir().mkpath(folder_ + "/pipe");
        // ASSERT_EQ cannot be used in a function that returns a value, hence EXPECT_EQ. mkfifo
        // fails on an existing path, so this works once per test; the pipe has a subfolder of its
        // own to stay clear of path_.
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        return path;
    }

    // Hidden entries count too, so a leftover with a leading dot is noticed. The listing does not
    // descend into subfolders, and a missing folder gives an empty list.
    QStringList FolderEntries() const {
        return QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Must stay declared before folder_ and path_, whose initialisers are built from it in
    // declaration order. Its destructor removes the whole tree after each test.
    QTemporaryDir dir_;
    // Nothing creates this folder up front; WriteBytes, MakePipe or the first write through
    // SettingsFile does.
    const QString folder_ = dir_.path() + "/config/fivaro";
    const QString path_ = folder_ + "/FV.INI";
};

TEST_F(SettingsFileTest, ReadsFollowTheReadingRules) {
    // One character in two bytes. Name3 stores 300 of them and 255 come back, so the limit counts
    // characters: a limit of 255 bytes would leave 127 and cut one in half.
    const QByteArray umlaut = "\xC3\xA4";
    WriteBytes(Lines({
        "[Options]",
        "Suggestions=1",
        "KeepSelected = 0x1F",
        "QuickRoll=0X1f",
        "Negative=-17",
        "TooBig=32768",
        "TooSmall=-32769",
        "HexTooBig=0xFFFF",
        "Junk=12abc",
        "Empty=",
        "[top10]",
        "NAME1=Ann",
        "Name2=\" --- \"",
        "Name3=" + umlaut.repeated(300),
    }));
    struct Case {
        const char* section;
        const char* key;
        QString text;
        std::int16_t number;
    };
    // Each row is read both as text and as a number. "fallback" and -5 are the defaults and occur
    // nowhere in the file, so seeing one means the value was missing or not usable as a number.
    // Values outside 16 bits give the default and do not wrap: 32768 reads as -5, not -32768, and
    // 0xFFFF as -5, not -1. "Empty" is found, so its text is "" while its number falls back.
    const Case cases[] = {
        {"Options", "Suggestions", "1", 1},
        {"OPTIONS", "suggestions", "1", 1},
        {"Options", "KeepSelected", "0x1F", 31},
        {"Options", "QuickRoll", "0X1f", 31},
        {"Options", "Negative", "-17", -17},
        {"Options", "TooBig", "32768", -5},
        {"Options", "TooSmall", "-32769", -5},
        {"Options", "HexTooBig", "0xFFFF", -5},
        {"Options", "Junk", "12abc", -5},
        {"Options", "Empty", "", -5},
        {"Options", "Missing", "fallback", -5},
        {"Top10", "Name1", "Ann", -5},
        {"Top10", "Name2", " --- ", -5},
        {"Top10", "Name3", QString::fromUtf8(umlaut.repeated(255)), -5},
        {"Missing", "Name1", "fallback", -5},
    };
    const SettingsFile file(path_);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(StoredText(file, c.section, c.key, "fallback"), c.text);
        EXPECT_EQ(StoredInt(file, c.section, c.key, -5), c.number);
    }
    // StoredOption takes no section and no default: it looks in [Options], ignoring case, and
    // gives 0 for a missing key.
    EXPECT_EQ(StoredOption(file, "keepselected"), 31);
    EXPECT_EQ(StoredOption(file, "Missing"), 0);
}

TEST_F(SettingsFileTest, WithoutAReadableFileEveryReadGivesItsDefault) {
    struct Case {
        const char* what;
        // A function rather than a ready path, because making the place changes the folder. The
        // first case needs path_ to be absent, and the second turns it into a folder, so each
        // place is made only when its turn comes.
        std::function<QString()> makePath;
    };
    const Case cases[] = {
        {"no file", [&] { return path_; }},
        {"a folder at the file's place",
         [&] {
             QDir().mkpath(path_);
             return path_;
         }},
        {"a regular file on the way",
         [&] {
             // The blocking file holds QuickRoll=1, so the 0 expected below also shows that its
             // content is not taken for the settings.
             WriteBytes(folder_ + "/plain", "[Options]\nQuickRoll=1\n");
             return folder_ + "/plain/FV.INI";
         }},
        {"a pipe at the file's place", [&] { return MakePipe(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SettingsFile file(c.makePath());
        EXPECT_EQ(StoredOption(file, "QuickRoll"), 0);
        EXPECT_EQ(StoredInt(file, "Top10", "Score1", 7), 7);
        EXPECT_EQ(StoredText(file, "Top10", "Name1", " --- "), " --- ");
    }
}

TEST_F(SettingsFileTest, AnyTextRoundTripsAndChangesNothingElse) {
    const QList<QByteArray> before = {
        "[Options]", "Suggestions=1", "[Top10]", "Name1=Ann", "Name2=old", "Date2=Mar 07, 1996",
    };
    // Values that could be mistaken for the file's own syntax: outer spaces, quotes, comment
    // signs, headings, line breaks and backslashes, besides an empty text and a character outside
    // the basic plane. The last one is built from a QChar because a C string would end at its null
    // character.
    const QString values[] = {
        " --- ",
        "a=b",
        ";x",
        "#x",
        "[Options]",
        "line\nbreak",
        "\r\n[Options]\r\nSuggestions=0",
        "tab\t",
        "\"quoted\"",
        "C:\\path\\",
        QString::fromUtf8("\xC3\x84rger"),
        "&amp;",
        QString::fromUtf8("\xF0\x9F\x8E\xB2"),
        "",
        "  x = \"y\" ; z  ",
        QString(QChar(u'\0')) + "\x01",
    };
    const qsizetype changed = before.indexOf("Name2=old");
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        // Each value starts from the same file, so one value's damage cannot carry over to the
        // next.
        WriteBytes(Lines(before));
        SettingsFile file(path_);
        ASSERT_EQ(file.WriteTexts("Top10", {{"Name2", value}}), std::nullopt);
        EXPECT_EQ(StoredText(file, "Top10", "Name2", "fallback"), value);

        const QList<QByteArray> after = FileBytes().split('\n');
        // Six lines give seven pieces. A value whose line break reached the file raw would add a
        // piece and fail here, before the loop indexes into the list.
        ASSERT_EQ(after.size(), before.size() + 1); // the last line end leaves an empty piece
        for (qsizetype i = 0; i < before.size(); ++i) {
            // The changed line is left out, since how a value is escaped is not laid down here,
            // only that it reads back the same.
            if (i != changed) {
                EXPECT_EQ(after[i], before[i]);
            }
        }
    }
}

TEST_F(SettingsFileTest, IntegersAreWrittenAsDecimalText) {
    SettingsFile file(path_);
    // Both ends of the 16-bit range are included. 99, the default used in the read below, is not
    // among them, so a lost value cannot pass.
    const std::int16_t values[] = {0, 1, -1, 31, 32767, -32768};
    for (std::int16_t value : values) {
        SCOPED_TRACE(value);
        ASSERT_EQ(file.WriteOption("QuickRoll", value), std::nullopt);
        EXPECT_EQ(StoredInt(file, "Options", "QuickRoll", 99), value);
        EXPECT_EQ(StoredText(file, "Options", "QuickRoll", ""), QString::number(value));
    }
    ASSERT_EQ(file.WriteTexts("Top10", {{"Name1", "Ann"}}), std::nullopt);
    // Six writes of one key leave one line with the last value, and a section that does not exist
    // yet is added at the end.
    EXPECT_EQ(FileBytes(), Lines({"[Options]", "QuickRoll=-32768", "[Top10]", "Name1=Ann"}));
}

TEST_F(SettingsFileTest, LineEndingsAndTheByteOrderMarkAreReadAndKept) {
    struct Case {
        const char* what;
        QByteArray start;
        QByteArray ending;
    };
    const Case cases[] = {
        {"LF", "", "\n"},
        {"CRLF", "", "\r\n"},
        {"byte-order mark", "\xEF\xBB\xBF", "\n"},
        {"byte-order mark and CRLF", "\xEF\xBB\xBF", "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(c.start +
                   Lines({"[Options]", "Suggestions=1", "[Top10]", "Name1=\" --- \""}, c.ending));
        SettingsFile file(path_);
        EXPECT_EQ(StoredOption(file, "Suggestions"), 1);
        EXPECT_EQ(StoredText(file, "Top10", "Name1", "fallback"), " --- ");

        // One write changes an existing key in place, the other adds a key at the end of its
        // section, ahead of [Top10]. Both must use the file's own line ending, and the quotes
        // around the untouched Name1 must stay.
        ASSERT_EQ(file.WriteOption("Suggestions", 0), std::nullopt);
        ASSERT_EQ(file.WriteOption("QuickRoll", 1), std::nullopt);
        EXPECT_EQ(FileBytes(), c.start + Lines({"[Options]", "Suggestions=0", "QuickRoll=1",
                                                "[Top10]", "Name1=\" --- \""},
                                               c.ending));
    }
}

// Files as other editors save them: read, then written back in their own
// encoding and with their own line ends, changed only where the game changed
// them. The bytes expected are made by Qt's own encoders.
TEST_F(SettingsFileTest, FilesFromOtherEditorsAreReadAndKeepTheirEncodingAndLineEnds) {
    using Encoder = QStringEncoder;
    struct Case {
        const char* what;
        std::optional<QStringConverter::Encoding> utf16; // none: UTF-8
        bool mark;
        QByteArray ending;
    };
    const Case cases[] = {
        {"UTF-16 LE with its mark and CR LF", QStringConverter::Utf16LE, true, "\r\n"},
        {"UTF-16 BE with its mark", QStringConverter::Utf16BE, true, "\n"},
        {"UTF-16 LE without a mark", QStringConverter::Utf16LE, false, "\r\n"},
        {"UTF-16 LE with lone CRs", QStringConverter::Utf16LE, true, "\r"},
        {"UTF-8 with lone CRs", std::nullopt, false, "\r"},
    };
    const QByteArray umlaut = "J\xC3\xB6rg";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds the input and the expected output the same way, so they differ only in the lines
        // passed in. Each call needs a new encoder, as an encoder writes its mark only once, at
        // the start of its output.
        const auto bytes = [&](const QList<QByteArray>& lines) {
            const QByteArray text = Lines(lines, c.ending);
            if (!c.utf16)
                return text;
            Encoder encoder(*c.utf16, c.mark ? Encoder::Flag::WriteBom : Encoder::Flag::Default);
            // encode() returns a lazy object that refers to the local encoder, so it is turned
            // into a QByteArray before the encoder goes away.
            return QByteArray(encoder.encode(QString::fromUtf8(text)));
        };
        WriteBytes(bytes({"[Options]", "Suggestions=1", "[Top10]", "Name1=" + umlaut}));
        SettingsFile file(path_);
        EXPECT_EQ(StoredOption(file, "Suggestions"), 1);
        EXPECT_EQ(StoredText(file, "Top10", "Name1", "fallback"), QString::fromUtf8(umlaut));

        ASSERT_EQ(file.WriteOption("Suggestions", 0), std::nullopt);
        ASSERT_EQ(file.WriteTexts("Top10", {{"Name2", "Zo\u00EB"}}), std::nullopt);
        EXPECT_EQ(FileBytes(), bytes({"[Options]", "Suggestions=0", "[Top10]", "Name1=" + umlaut,
                                      "Name2=Zo\xC3\xAB"}));
        EXPECT_EQ(StoredText(file, "Top10", "Name2", "fallback"), "Zo\u00EB");
    }
}

// What the game cannot read and write back exactly, it leaves alone: a write
// would only add its own lines to bytes it does not understand.
TEST_F(SettingsFileTest, AFileThatCannotBeWrittenBackAsItWasIsNeverRewritten) {
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray text = utf16.encode(u"[Options]\r\nQuickRoll=1\r\n");
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // The first case adds one byte to two-byte units. The second has the unit D83C, a leading
    // surrogate, followed by "=" where its other half belongs. The third starts with FF FE, just
    // like UTF-16 LE, and only the two zero bytes after it tell them apart. Lengths are given
    // explicitly because the arrays contain zero bytes.
    const Case cases[] = {
        {"UTF-16 with an odd byte at the end", text + "\n"},
        {"UTF-16 with half a surrogate pair", text + QByteArray("\x3C\xD8=\0", 4)},
        {"UTF-32", QByteArray("\xFF\xFE\0\0[\0\0\0A\0\0\0]\0\0\0", 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(c.bytes);
        SettingsFile file(path_);
        EXPECT_EQ(file.WriteOption("QuickRoll", 0), Refusal(path_));
        EXPECT_EQ(file.WriteTexts("Top10", {{"Name1", "Ann"}, {"Score1", "120"}}), Refusal(path_));
        // None of these files has a readable [Top10], yet erasing it is refused as well and does
        // not count as done.
        EXPECT_EQ(file.EraseSection("Top10"), Refusal(path_));
        EXPECT_EQ(FileBytes(), c.bytes);
        EXPECT_EQ(FolderEntries(), QStringList{"FV.INI"});
        // The first two files do contain QuickRoll=1, but a file that fails to decode is ignored
        // as a whole, so the default comes back.
        EXPECT_EQ(StoredOption(file, "QuickRoll"), 0);
    }
}

TEST_F(SettingsFileTest, LinesTheGameDoesNotKnowSurviveWritingAndErasing) {
    WriteBytes("; kept by hand\n"
               "\n"
               "[Window]\n"
               "Left=10\n"
               "# a note\n"
               "[Options]\n"
               "Suggestions=1\n"
               "no equals sign here\n"
               "\n"
               "[Top10]\n"
               "Name1=Ann\n"
               "; row two\n"
               "Score1=120");
    SettingsFile file(path_);
    ASSERT_EQ(file.WriteOption("QuickRoll", 1), std::nullopt);
    ASSERT_EQ(file.EraseSection("top10"), std::nullopt);
    // QuickRoll goes right after the last key of [Options], before the line without an equals
    // sign. Erasing takes the heading and the key lines of [Top10], whatever the case of the name,
    // but keeps the comment between them. Score1, the last line, had no line end; the rewritten
    // file ends with one.
    EXPECT_EQ(FileBytes(), "; kept by hand\n"
                           "\n"
                           "[Window]\n"
                           "Left=10\n"
                           "# a note\n"
                           "[Options]\n"
                           "Suggestions=1\n"
                           "QuickRoll=1\n"
                           "no equals sign here\n"
                           "\n"
                           "; row two\n");
    EXPECT_EQ(StoredText(file, "Top10", "Name1", " --- "), " --- ");
    EXPECT_EQ(StoredInt(file, "Top10", "Score1", 0), 0);
}

TEST_F(SettingsFileTest, RefusedWritesReportThePathAndLeaveEverythingAsItWas) {
    const QByteArray inTheWay = "[Options]\nQuickRoll=1\n";
    struct Case {
        const char* what;
        std::function<QString()> makePath;
    };
    const Case cases[] = {
        {"a folder at the file's place",
         [&] {
             QDir().mkpath(path_);
             return path_;
         }},
        {"a regular file on the way",
         [&] {
             WriteBytes(folder_ + "/plain", inTheWay);
             return folder_ + "/plain/FV.INI";
         }},
        {"a pipe at the file's place", [&] { return MakePipe(); }},
        {"a file the system keeps read-only", [] { return QStringLiteral("/proc/version"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.makePath();
        // Taken after makePath, which itself adds entries to the folder.
        const QStringList entries = FolderEntries();
        // A wait no test could sit out: no waiting mends any of these places,
        // also not one where no lock file can be made, so each refusal comes
        // at once.
        SettingsFile file(path, 10min);
        EXPECT_EQ(file.WriteTexts("Top10", {{"Name1", "Ann"}}), Refusal(path));
        // UpdateHighScores has to hand on the refusal of the file beneath it unchanged.
        EXPECT_EQ(UpdateHighScores(file, {{"Bob", 5}}, QDate(2025, 1, 2)), Refusal(path));
        EXPECT_EQ(file.WriteOption("QuickRoll", 0), Refusal(path));
        EXPECT_EQ(file.EraseSection("Options"), Refusal(path));
        EXPECT_EQ(FolderEntries(), entries);
    }
    EXPECT_EQ(FileBytes(folder_ + "/plain"), inTheWay);
    // The first case left a folder at path_, and none of the later attempts may have replaced it
    // with a file.
    EXPECT_TRUE(QFileInfo(path_).isDir());
}

// Root writes through permission bits, so a refusal by them only shows for an
// ordinary user: the writes run in a child process that has become "nobody",
// and their messages come back through a pipe.
std::string WriteAsUnprivilegedUser(const QString& path, uid_t user, gid_t group) {
    int channel[2];
    if (pipe(channel) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // The order matters: groups can only be changed while still root, so setuid comes last.
        // The final setuid(0) must fail, or the child could still regain root and the permissions
        // would prove nothing. An ordinary user skips all of this.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(group) != 0 ||
                               setuid(user) != 0 || setuid(0) == 0))
            _exit(1);
        SettingsFile file(path);
        // A successful call has no message, so value_or puts a word in its place. The parent thus
        // gets two lines, one for each call.
        const QByteArray outcome =
            (file.WriteTexts("Top10", {{"Name1", "Bob"}}).value_or("written") + "\n" +
             file.EraseSection("Top10").value_or("erased"))
                .toUtf8();
        const bool sent = write(channel[1], outcome.constData(),
                                static_cast<std::size_t>(outcome.size())) == outcome.size();
        // _exit skips destructors and exit handlers. Otherwise the child would go on as a second
        // test run and delete the temporary folder the parent still uses.
        _exit(sent ? 0 : 1);
    }
    // read() reports the end only when every write end is closed. With this copy left open, the
    // loop below would wait forever.
    close(channel[1]);
    std::string outcome;
    char buffer[512];
    // The pipe is drained before waitpid, so the child can never be stuck on a full pipe while the
    // parent waits for it to exit.
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        outcome.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The text returned here cannot equal the expected refusals, so a child that crashed or kept
    // its privileges fails the test.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child could not drop its privileges or report";
    return outcome;
}

TEST_F(SettingsFileTest, PermissionRefusalsReportThePathAndKeepTheOldFile) {
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() == 0 && nobody == nullptr)
        GTEST_SKIP() << "no unprivileged user to write as";
    const uid_t user = nobody ? nobody->pw_uid : geteuid();
    const gid_t group = nobody ? nobody->pw_gid : getegid();

    using P = QFileDevice;
    const auto readable = P::ReadOwner | P::ReadGroup | P::ReadOther;
    const auto all = readable | P::WriteOwner | P::WriteGroup | P::WriteOther | P::ExeOwner |
                     P::ExeGroup | P::ExeOther;
    struct Case {
        const char* what;
        QFileDevice::Permissions folder;
        QFileDevice::Permissions file;
    };
    // In the first case the file is writable, but its folder takes no new entries. In the second
    // the folder would allow the file to be replaced by a rename, which does not ask for the
    // file's own permissions, so SettingsFile must respect them itself. In the third the old
    // content cannot be read, so a rewrite would lose it.
    const Case cases[] = {
        {"read-only folder", readable | P::ExeOwner | P::ExeGroup | P::ExeOther, all},
        {"read-only file", all, readable},
        {"a file it may write but not read", all, P::WriteOwner | P::WriteGroup | P::WriteOther},
    };
    const QByteArray old = Lines({"[Top10]", "Name1=Ann", "Score1=120"});
    ASSERT_TRUE(QDir().mkpath(folder_));
    // QTemporaryDir makes its folder for the owner alone. Without search permission on both outer
    // folders the other user would be refused there, before the permissions under test matter.
    for (const QString& folder : {dir_.path(), dir_.path() + "/config"})
        ASSERT_TRUE(QFile::setPermissions(folder, all & ~(P::WriteGroup | P::WriteOther)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lifts the folder restriction of the round before, so that the file can be set up again.
        QFile::setPermissions(folder_, all);
        WriteBytes(old);
        ASSERT_TRUE(QFile::setPermissions(path_, c.file));
        ASSERT_TRUE(QFile::setPermissions(folder_, c.folder));
        const QStringList entries = FolderEntries();

        EXPECT_EQ(WriteAsUnprivilegedUser(path_, user, group),
                  (Refusal(path_) + "\n" + Refusal(path_)).toStdString());
        EXPECT_EQ(FileBytes(), old);
        EXPECT_EQ(FolderEntries(), entries);
    }
}

TEST_F(SettingsFileTest, TheFirstWriteMakesTheFolderAndNoTemporaryFileStays) {
    SettingsFile file(path_);
    // Makes sure that the write below has to create both folder levels itself.
    ASSERT_FALSE(QFileInfo::exists(dir_.path() + "/config"));
    ASSERT_EQ(file.WriteTexts("Top10", {{"Name1", "Ann"}}), std::nullopt);
    ASSERT_EQ(file.WriteOption("QuickRoll", 1), std::nullopt);
    ASSERT_EQ(file.EraseSection("Top10"), std::nullopt);
    EXPECT_EQ(FolderEntries(), QStringList{"FV.INI"});
    // [Top10] came first and was erased again, leaving no heading or blank line behind.
    EXPECT_EQ(FileBytes(), Lines({"[Options]", "QuickRoll=1"}));
}

TEST_F(SettingsFileTest, EveryAccessSeesTheFileAsItIsNow) {
    SettingsFile writer(path_);
    const SettingsFile reader(path_);
    EXPECT_EQ(StoredOption(reader, "QuickRoll"), 0);
    ASSERT_EQ(writer.WriteOption("QuickRoll", 1), std::nullopt);
    EXPECT_EQ(StoredOption(reader, "QuickRoll"), 1);
    // Changes the file behind both objects' backs. The next write must start from these bytes and
    // not from what the writer last wrote, or Suggestions would be lost.
    WriteBytes(Lines({"[Options]", "QuickRoll=0", "Suggestions=1"}));
    EXPECT_EQ(StoredOption(reader, "QuickRoll"), 0);
    ASSERT_EQ(writer.WriteOption("KeepSelected", 1), std::nullopt);
    EXPECT_EQ(StoredOption(reader, "Suggestions"), 1);
    QFile::remove(path_);
    // After the removal the reader falls back to defaults, although the key was in the file a
    // moment ago.
    EXPECT_EQ(StoredOption(reader, "KeepSelected"), 0);
}

TEST_F(SettingsFileTest, ATenMegabyteFileStillReadsAndWrites) {
    QByteArray bytes = "[Notes]\n";
    const QByteArray filler(90, 'n');
    // Roughly 100,000 lines of about 100 bytes each. [Options] comes after them, so reading it
    // means getting through the whole file.
    for (int i = 0; bytes.size() < 10'000'000; ++i)
        bytes += "Key" + QByteArray::number(i) + "=" + filler + "\n";
    bytes += "[Options]\nQuickRoll=1\n";
    WriteBytes(bytes);

    SettingsFile file(path_);
    EXPECT_EQ(StoredOption(file, "QuickRoll"), 1);
    ASSERT_EQ(file.WriteOption("QuickRoll", 0), std::nullopt);
    // Cuts off "1\n", the old value and its line end, so that adding "0\n" gives the file with
    // only that one digit changed.
    bytes.chop(2);
    EXPECT_EQ(FileBytes(), bytes + "0\n");
}

TEST_F(SettingsFileTest, TheDefaultPlaceIsFvIniInTheUsersConfigFolder) {
    const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    // On Linux Qt takes the user's config folder from this variable and adds the application name
    // for some locations, so both are set before DefaultPath is called.
    qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
    QCoreApplication::setApplicationName("fivaro-test");
    const QString path = SettingsFile::DefaultPath();
    qputenv("XDG_CONFIG_HOME", oldConfigHome);

    // The slash keeps a neighbouring folder whose name merely starts the same from matching.
    EXPECT_TRUE(path.startsWith(dir_.path() + "/")) << path.toStdString();
    EXPECT_TRUE(path.contains("fivaro-test")) << path.toStdString();
    EXPECT_EQ(QFileInfo(path).fileName(), "FV.INI");
}

} // namespace

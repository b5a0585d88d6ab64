#include "storage/SettingsFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "rules/PlayerNames.h"
#include "storage/format/TextEncoding.h"

namespace fivaro {
namespace {

using namespace std::chrono_literals;

const QString OptionsSection = QStringLiteral("Options");

// Far longer than the slowest change takes (two seconds for a file of 100 MB),
// so that a lock is never taken from a copy that is still writing. A lock left
// by a copy that died on this machine is taken over at once, since its process
// is gone; this age only matters for one left from another machine that shares
// the folder.
constexpr std::chrono::milliseconds StaleLockAge = 30s;

// A copy of the game fills its lock file with its process id the moment it
// has made it, so a lock file older than this without one was left by a copy
// killed in between.
constexpr std::chrono::milliseconds OwnerlessLockAge = 1s;

// Only a regular file is read: a folder, a FIFO or a device such as /dev/zero
// at the path would otherwise fail, block or never end.
std::optional<std::string> ReadBytes(const QString& path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Straight into the string: through readAll() a large file would be held
    // twice. There is room for the whole file and a little more, so that the
    // string never grows by a copy, unless the file grows while it is read.
    constexpr qint64 Slack = 1 << 16;
    std::string bytes(static_cast<std::size_t>(std::max<qint64>(file.size(), 0) + Slack), '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const qint64 got = file.read(bytes.data() + used, static_cast<qint64>(bytes.size() - used));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return bytes;
}

// A value that is no valid UTF-8 was saved by an editor set to an 8-bit code
// page, as Windows editors long were. Read as UTF-8 its accented letters would
// turn into replacement characters, and the next write of the table would
// store those for good; read as Latin-1 they stay the letters they were.
std::string AsUtf8(const std::string& value) {
    const QByteArrayView bytes(value.data(), static_cast<qsizetype>(value.size()));
    return bytes.isValidUtf8() ? value : QString::fromLatin1(bytes).toStdString();
}

// The file as it is now; a missing, unreadable or unintelligible file reads
// as an empty one.
IniDocument Load(const QString& path) {
    std::optional<std::string> bytes = ReadBytes(path);
    std::optional<DecodedText> text = DecodeText(std::move(bytes).value_or(std::string()));
    return IniDocument::Parse(text ? std::move(text->text) : std::string());
}

std::vector<std::string> StdKeys(const QStringList& keys) {
    std::vector<std::string> converted;
    converted.reserve(static_cast<std::size_t>(keys.size()));
    for (const QString& key : keys)
        converted.push_back(key.toStdString());
    return converted;
}

// A lock file holds five short lines (the process id, the program, the host,
// the machine and the boot), a few hundred bytes. Qt reads a lock file it
// finds whole, line by line, to see whether it is stale, which takes seconds
// for a file of some hundred megabytes; one larger than this is no copy's lock
// and is never handed to Qt.
constexpr qint64 MaxLockFileSize = 4096;

enum class LockPlace {
    Free,
    LockFile,
    Oversized,
    // A folder, a FIFO, a device, a socket or a link to one or to nothing: no
    // lock file can be made there, and opening a FIFO waits for a writer for
    // good, so such a place is never opened and the change is refused.
    Other,
};

// What lies at a lock's path, found without opening it. Other copies make and
// remove their lock all the time, so what one look finds must come from one
// stat: a file gone between two looks is no reason to refuse.
LockPlace Inspect(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (stat(name.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return LockPlace::Other;
        return info.st_size > MaxLockFileSize ? LockPlace::Oversized : LockPlace::LockFile;
    }
    if (errno != ENOENT)
        return LockPlace::Other; // a loop of links, or a folder on the way that is none
    // Nothing, or a link to nothing; a lock made since the stat is no link.
    return lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode) ? LockPlace::Other
                                                                         : LockPlace::Free;
}

// Whether a lock file names its process, as every copy writes it the moment
// it has made the file: a first line that is a process id. At most
// MaxLockFileSize bytes are read, and only from a regular file; the open does
// not wait, should a FIFO have come in the file's place since it was looked at.
bool NamesItsProcess(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    std::array<char, MaxLockFileSize> head{};
    ssize_t got = -1;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        got = read(fd, head.data(), head.size());
    close(fd);
    if (got <= 0)
        return false;
    const QByteArrayView bytes(head.data(), got);
    const qsizetype lineEnd = bytes.indexOf('\n');
    if (lineEnd <= 0)
        return false;
    bool number = false;
    const qint64 pid = bytes.first(lineEnd).toLongLong(&number);
    return number && pid > 0;
}

// Qt takes over a lock whose process is gone, but it cannot tell the process
// of a lock file left empty, and would wait the whole StaleLockAge for it.
// removeStaleLockFile() opens the file for writing only, without reading it,
// and still leaves a lock file that a live process holds open and locked.
void RemoveOwnerlessLock(const QString& lockPath) {
    const LockPlace place = Inspect(lockPath);
    if (place == LockPlace::Free || place == LockPlace::Other)
        return;
    if (place == LockPlace::LockFile && NamesItsProcess(lockPath))
        return;
    const QDateTime made = QFileInfo(lockPath).lastModified();
    if (made.isValid() && made.msecsTo(QDateTime::currentDateTime()) > OwnerlessLockAge.count())
        QLockFile(lockPath).removeStaleLockFile();
}

// The lock is tried without Qt's own waiting, which sleeps 100 ms at the
// first try and doubles that: another copy's change takes a few milliseconds.
// Each try looks at the lock's place first, so that Qt only ever opens a
// small regular file; a program that puts a FIFO there in the microseconds
// between the look and Qt's open could still hold Qt up.
bool Lock(QLockFile& lock, std::chrono::milliseconds wait, const SettingsFile::LockPause& pause) {
    lock.setStaleLockTime(static_cast<int>(StaleLockAge.count()));
    // Qt guards its own taking over of a stale lock with this second lock
    // file, which a killed copy can leave behind as well.
    const QString helperName = lock.fileName() + QStringLiteral(".rmlock");
    const QDeadlineTimer deadline(wait);
    std::chrono::milliseconds nextPause = 1ms;
    for (;;) {
        const LockPlace place = Inspect(lock.fileName());
        const LockPlace helper = Inspect(helperName);
        if (place == LockPlace::Other || helper == LockPlace::Other)
            return false;
        if (place != LockPlace::Oversized && helper != LockPlace::Oversized) {
            if (lock.tryLock(0))
                return true;
            // Anything but a lock held by someone else means that no lock file
            // can be made there (a read-only or full disk), which no waiting
            // mends.
            if (lock.error() != QLockFile::LockFailedError)
                return false;
        }
        if (deadline.hasExpired())
            return false;
        RemoveOwnerlessLock(lock.fileName());
        RemoveOwnerlessLock(helperName);
        pause(std::min(nextPause, std::chrono::milliseconds(deadline.remainingTime())));
        nextPause = std::min(nextPause * 2, std::chrono::milliseconds(32));
    }
}

bool Save(const QString& path, const std::string& content) {
    QSaveFile file(path);
    // Unbuffered, so that a write the system refuses (a full disk) fails here.
    // Through the buffer the failure would only come when commit() flushes it,
    // and Qt 6.4's commit() then still puts the short or empty temporary file
    // in the place of the old one and reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const auto size = static_cast<qint64>(content.size());
    // Without commit() the temporary file goes with `file`; the old file stays.
    return file.write(content.data(), size) == size && file.commit();
}

} // namespace

SectionValues::SectionValues(const IniDocument& document, const QString& section,
                             const QStringList& keys)
    : keys_(keys), values_(document.Values(section.toStdString(), StdKeys(keys))) {}

const std::optional<std::string>* SectionValues::Find(const QString& key) const {
    const qsizetype i = keys_.indexOf(key);
    return i < 0 ? nullptr : &values_[static_cast<std::size_t>(i)];
}

QString SectionValues::ReadText(const QString& key, const QString& fallback) const {
    const std::optional<std::string>* value = Find(key);
    return QString::fromStdString(CutToCharacters(
        value && *value ? AsUtf8(**value) : fallback.toStdString(), MaxProfileTextLength));
}

std::int16_t SectionValues::ReadInt(const QString& key, std::int16_t fallback) const {
    const std::optional<std::string>* value = Find(key);
    return value && *value ? ParseProfileInt(**value).value_or(fallback) : fallback;
}

SectionValues SettingsChange::ReadSection(const QString& section, const QStringList& keys) const {
    return SectionValues(document_, section, keys);
}

void SettingsChange::WriteTexts(const QString& section,
                                const std::vector<std::pair<QString, QString>>& values) {
    std::vector<std::pair<std::string, std::string>> converted;
    converted.reserve(values.size());
    for (const auto& [key, value] : values)
        converted.emplace_back(key.toStdString(), value.toStdString());
    document_.SetValues(section.toStdString(), converted);
}

void SettingsChange::EraseSection(const QString& section) {
    document_.EraseSection(section.toStdString());
}

SettingsFile::SettingsFile(QString path, std::chrono::milliseconds lockWait)
    : path_(QFileInfo(path).absoluteFilePath()), lockWait_(lockWait),
      lockPause_([](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); }) {}

void SettingsFile::SetLockPause(LockPause pause) {
    lockPause_ = std::move(pause);
}

QString SettingsFile::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/FV.INI");
}

const QString& SettingsFile::Path() const {
    return path_;
}

SectionValues SettingsFile::ReadSection(const QString& section, const QStringList& keys) const {
    return SectionValues(Load(path_), section, keys);
}

std::optional<QString> SettingsFile::Change(const std::function<void(SettingsChange&)>& change) {
    const QString refused =
        QCoreApplication::translate("fivaro::SettingsFile", "Unable to write to %1").arg(path_);
    // The lock lives beside the file, so the folder must be there first.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return refused;
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!Lock(lock, lockWait_, lockPause_))
        return refused;

    DecodedText text;
    if (QFileInfo::exists(path_)) {
        // A file that is there but cannot be read, or not be written back as
        // it was, would be replaced by one holding less: refuse instead.
        std::optional<std::string> bytes = ReadBytes(path_);
        if (!bytes)
            return refused;
        std::optional<DecodedText> decoded = DecodeText(std::move(*bytes));
        if (!decoded)
            return refused;
        text = std::move(*decoded);
    }
    SettingsChange edit(IniDocument::Parse(std::move(text.text)));
    change(edit);
    const std::string& written = edit.document_.Serialize();
    if (text.encoding == TextEncoding::Bytes)
        return Save(path_, written) ? std::nullopt : std::optional(refused);
    return Save(path_, EncodeText(written, text.encoding)) ? std::nullopt : std::optional(refused);
}

std::optional<QString>
SettingsFile::WriteTexts(const QString& section,
                         const std::vector<std::pair<QString, QString>>& values) {
    return Change([&](SettingsChange& change) { change.WriteTexts(section, values); });
}

std::optional<QString> SettingsFile::EraseSection(const QString& section) {
    return Change([&](SettingsChange& change) { change.EraseSection(section); });
}

SectionValues SettingsFile::ReadOptions(const QStringList& keys) const {
    return ReadSection(OptionsSection, keys);
}

std::optional<QString> SettingsFile::WriteOption(const QString& key, std::int16_t value) {
    return WriteOptions({{key, value}});
}

std::optional<QString>
SettingsFile::WriteOptions(const std::vector<std::pair<QString, std::int16_t>>& values) {
    std::vector<std::pair<QString, QString>> texts;
    for (const auto& [key, value] : values)
        texts.emplace_back(key, QString::number(value));
    return WriteTexts(OptionsSection, texts);
}

void PauseInEventLoop(std::chrono::milliseconds pause) {
    const QDeadlineTimer deadline(pause);
    QEventLoop loop;
    QTimer::singleShot(pause, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Once the program has been told to end, every new loop returns at once;
    // the pause then sleeps out its time rather than let the lock be tried
    // in a busy loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(deadline.remainingTime()));
}

} // namespace fivaro

#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "storage/format/IniValues.h"

namespace fivaro {

// What one read of the file found for some keys of one section. Keys are
// looked up as they were asked for; a key that was not asked for reads as
// missing.
class SectionValues {
public:
    // At most 255 characters, whether from the file or the fallback.
    QString ReadText(const QString& key, const QString& fallback) const;
    std::int16_t ReadInt(const QString& key, std::int16_t fallback) const;

private:
    friend class SettingsFile;
    friend class SettingsChange;
    SectionValues(const IniDocument& document, const QString& section, const QStringList& keys);

    const std::optional<std::string>* Find(const QString& key) const;

    QStringList keys_;
    std::vector<std::optional<std::string>> values_;
};

// The file while one change of it is made: read and parsed once, under the
// lock, and written back whole when the change is done.
class SettingsChange {
public:
    SectionValues ReadSection(const QString& section, const QStringList& keys) const;
    // Several keys of one section, in the order given.
    void WriteTexts(const QString& section, const std::vector<std::pair<QString, QString>>& values);
    void EraseSection(const QString& section);

private:
    friend class SettingsFile;
    explicit SettingsChange(IniDocument document) : document_(std::move(document)) {}

    IniDocument document_;
};

// The settings file "FV.INI". Nothing of it is held or cached: every operation
// opens the file by its path, reads and parses it once and closes it, so
// several objects, several copies of the game and a person editing the file by
// hand never disagree for longer than one operation.
//
// Reads never fail: a missing or unreadable file, section or key gives the
// fallback. A change holds a lock beside the file ("FV.INI.lock") from its
// read to its replacement, so that two copies of the game never both read the
// old file and each write its own new one over the other's; it then replaces
// the whole file atomically, so a crash leaves either the old or the new file.
//
// The file is read in UTF-8 (or an 8-bit code page) or in UTF-16, with any of
// CR LF, CR and LF as line ends, and written back in its own encoding and with
// its own line ends. A file that cannot be read and written back exactly is
// never written (std::nullopt from DecodeText).
class SettingsFile {
public:
    // How long a change waits for another copy of the game to finish its own.
    static constexpr std::chrono::milliseconds DefaultLockWait{4000};

    explicit SettingsFile(QString path, std::chrono::milliseconds lockWait = DefaultLockWait);

    // How a change passes the time between two tries at a lock another copy
    // holds. The default sleeps, which suits code without an event loop; a
    // window would freeze for the whole lock wait, so a program with one
    // passes PauseInEventLoop or a pause built on it.
    using LockPause = std::function<void(std::chrono::milliseconds)>;
    void SetLockPause(LockPause pause);

    // The per-user place of the file; the folder is created on the first write.
    static QString DefaultPath();

    // The absolute path, fixed when the object is made.
    const QString& Path() const;

    // Several keys of one section from one read of the file.
    SectionValues ReadSection(const QString& section, const QStringList& keys) const;

    // Reads the file once under the lock, lets `change` read and edit it, and
    // replaces the file with the result. std::nullopt on success, or the
    // message "Unable to write to <path>" when the lock cannot be had within
    // the lock wait, the file is there but cannot be read or understood, or
    // the system refuses the write; the file is then left as it was.
    [[nodiscard]] std::optional<QString> Change(const std::function<void(SettingsChange&)>& change);

    // Several keys of one section in one replacement of the file, in the
    // order given: either all of them are written or none is.
    [[nodiscard]] std::optional<QString>
    WriteTexts(const QString& section, const std::vector<std::pair<QString, QString>>& values);
    // Also writes the file when the section is absent, so that a file which
    // cannot be written is reported rather than passed over.
    [[nodiscard]] std::optional<QString> EraseSection(const QString& section);

    // The "Options" section.
    SectionValues ReadOptions(const QStringList& keys) const;
    [[nodiscard]] std::optional<QString> WriteOption(const QString& key, std::int16_t value);
    // Several options in one replacement of the file.
    [[nodiscard]] std::optional<QString>
    WriteOptions(const std::vector<std::pair<QString, std::int16_t>>& values);

private:
    QString path_;
    std::chrono::milliseconds lockWait_;
    LockPause lockPause_;
};

// Runs the event loop for `pause`, so that windows paint and answer the
// window system, with the mouse and keys left queued until it returns. Timers
// and queued calls do run: whoever passes it keeps them from starting another
// change of the file meanwhile.
void PauseInEventLoop(std::chrono::milliseconds pause);

} // namespace fivaro

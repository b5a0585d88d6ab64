#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace fivaro {

// The settings file "FV.INI". Nothing of it is held or cached: every read and
// every write opens the file by its path, does that one access and closes it,
// so several objects and a person editing the file by hand never disagree.
//
// Reads never fail: a missing or unreadable file, section or key gives the
// fallback. A write reads the file, changes the one entry and replaces the
// whole file atomically, so a crash leaves either the old or the new file.
class SettingsFile {
public:
    explicit SettingsFile(QString path);

    // The per-user place of the file; the folder is created on the first write.
    static QString DefaultPath();

    // The absolute path, fixed when the object is made.
    const QString& Path() const;

    // At most 255 characters, whether from the file or the fallback.
    QString ReadText(const QString& section, const QString& key, const QString& fallback) const;
    std::int16_t ReadInt(const QString& section, const QString& key, std::int16_t fallback) const;

    // Each returns std::nullopt on success, or the message "Unable to write to <path>".
    [[nodiscard]] std::optional<QString> WriteText(const QString& section, const QString& key,
                                                   const QString& value);
    [[nodiscard]] std::optional<QString> WriteInt(const QString& section, const QString& key,
                                                  std::int16_t value);
    // Several keys of one section in one replacement of the file, in the
    // order given: either all of them are written or none is.
    [[nodiscard]] std::optional<QString>
    WriteTexts(const QString& section, const std::vector<std::pair<QString, QString>>& values);
    // Also writes the file when the section is absent, so that a file which
    // cannot be written is reported rather than passed over.
    [[nodiscard]] std::optional<QString> EraseSection(const QString& section);

    // The "Options" section.
    std::int16_t ReadOption(const QString& key) const; // default 0
    [[nodiscard]] std::optional<QString> WriteOption(const QString& key, std::int16_t value);

private:
    QString path_;
};

} // namespace fivaro

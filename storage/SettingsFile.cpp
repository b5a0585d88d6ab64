#include "storage/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <string>

#include "rules/IniValues.h"

namespace fivaro {
namespace {

const QString OptionsSection = QStringLiteral("Options");

// Only a regular file is read: a folder, a FIFO or a device such as /dev/zero
// at the path would otherwise fail, block or never end.
std::optional<std::string> ReadBytes(const QString& path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A value that is no valid UTF-8 was saved by an editor set to an 8-bit code
// page, as Windows editors long were. Read as UTF-8 its accented letters would
// turn into replacement characters, and the next write of the table would
// store those for good; read as Latin-1 they stay the letters they were.
std::string AsUtf8(const std::string& value) {
    const QByteArrayView bytes(value.data(), static_cast<qsizetype>(value.size()));
    return bytes.isValidUtf8() ? value : QString::fromLatin1(bytes).toStdString();
}

IniDocument Load(const QString& path) {
    return IniDocument::Parse(ReadBytes(path).value_or(""));
}

template <typename Edit> std::optional<QString> Rewrite(const QString& path, Edit edit) {
    const QString refused = QStringLiteral("Unable to write to %1").arg(path);
    std::optional<std::string> bytes;
    if (QFileInfo::exists(path)) {
        // A file that is there but cannot be read would be replaced by one
        // holding only this write: refuse instead of losing its content.
        bytes = ReadBytes(path);
        if (!bytes)
            return refused;
    }
    IniDocument document = IniDocument::Parse(bytes.value_or(""));
    edit(document);
    const std::string content = document.Serialize();

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return refused;
    QSaveFile file(path);
    // Unbuffered, so that a write the system refuses (a full disk) fails here.
    // Through the buffer the failure would only come when commit() flushes it,
    // and Qt 6.4's commit() then still puts the short or empty temporary file
    // in the place of the old one and reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return refused;
    const auto size = static_cast<qint64>(content.size());
    // Without commit() the temporary file goes with `file`; the old file stays.
    if (file.write(content.data(), size) != size || !file.commit())
        return refused;
    return std::nullopt;
}

} // namespace

SettingsFile::SettingsFile(QString path) : path_(QFileInfo(path).absoluteFilePath()) {}

QString SettingsFile::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/FV.INI");
}

const QString& SettingsFile::Path() const {
    return path_;
}

QString SettingsFile::ReadText(const QString& section, const QString& key,
                               const QString& fallback) const {
    const std::optional<std::string> value =
        Load(path_).Value(section.toStdString(), key.toStdString());
    return QString::fromStdString(
        CutToCharacters(value ? AsUtf8(*value) : fallback.toStdString(), MaxProfileTextLength));
}

std::int16_t SettingsFile::ReadInt(const QString& section, const QString& key,
                                   std::int16_t fallback) const {
    const std::optional<std::string> value =
        Load(path_).Value(section.toStdString(), key.toStdString());
    return value ? ParseProfileInt(*value).value_or(fallback) : fallback;
}

std::optional<QString> SettingsFile::WriteText(const QString& section, const QString& key,
                                               const QString& value) {
    return Rewrite(path_, [&](IniDocument& document) {
        document.SetValue(section.toStdString(), key.toStdString(), value.toStdString());
    });
}

std::optional<QString> SettingsFile::WriteInt(const QString& section, const QString& key,
                                              std::int16_t value) {
    return WriteText(section, key, QString::number(value));
}

std::optional<QString>
SettingsFile::WriteTexts(const QString& section,
                         const std::vector<std::pair<QString, QString>>& values) {
    return Rewrite(path_, [&](IniDocument& document) {
        for (const auto& [key, value] : values)
            document.SetValue(section.toStdString(), key.toStdString(), value.toStdString());
    });
}

std::optional<QString> SettingsFile::EraseSection(const QString& section) {
    return Rewrite(path_,
                   [&](IniDocument& document) { document.EraseSection(section.toStdString()); });
}

std::int16_t SettingsFile::ReadOption(const QString& key) const {
    return ReadInt(OptionsSection, key, 0);
}

std::optional<QString> SettingsFile::WriteOption(const QString& key, std::int16_t value) {
    return WriteInt(OptionsSection, key, value);
}

} // namespace fivaro

#include "storage/HighScoreTable.h"

#include <QLocale>

#include <algorithm>

namespace fivaro {
namespace {

QString Key(const char* name, int row) {
    return QString("%1%2").arg(name).arg(row);
}

const QString EmptyName = QString::fromUtf8(EmptyHighScoreName);
const QString EmptyDate = QString::fromUtf8(EmptyHighScoreDate);
const QString EmptyScoreText = QString::number(EmptyHighScore);

} // namespace

std::vector<HighScoreEntry> ReadHighScores(const SettingsFile& settings) {
    std::vector<HighScoreEntry> rows;
    for (int row = 1; row <= HighScoreRows; ++row) {
        HighScoreEntry entry;
        entry.Score = settings.ReadInt(HighScoreSection, Key("Score", row), EmptyHighScore);
        entry.Date = settings.ReadText(HighScoreSection, Key("Date", row), EmptyDate).toStdString();
        entry.Name = settings.ReadText(HighScoreSection, Key("Name", row), EmptyName).toStdString();
        rows.push_back(std::move(entry));
    }
    return rows;
}

std::optional<QString> WriteHighScores(SettingsFile& settings,
                                       const std::vector<HighScoreEntry>& rows) {
    const int count = std::min(static_cast<int>(rows.size()), HighScoreRows);
    std::vector<std::pair<QString, QString>> keys;
    for (int row = 1; row <= count; ++row) {
        const HighScoreEntry& entry = rows[static_cast<std::size_t>(row - 1)];
        keys.emplace_back(Key("Name", row), QString::fromStdString(entry.Name));
        keys.emplace_back(Key("Score", row), QString::number(entry.Score));
        keys.emplace_back(Key("Date", row), QString::fromStdString(entry.Date));
    }
    return settings.WriteTexts(HighScoreSection, keys);
}

std::vector<HighScoreRowText> HighScoreDisplayRows(const SettingsFile& settings) {
    std::vector<HighScoreRowText> rows;
    for (int row = 1; row <= HighScoreRows; ++row)
        rows.push_back({settings.ReadText(HighScoreSection, Key("Name", row), EmptyName),
                        settings.ReadText(HighScoreSection, Key("Score", row), EmptyScoreText),
                        settings.ReadText(HighScoreSection, Key("Date", row), EmptyDate)});
    return rows;
}

std::optional<QString> ClearHighScores(SettingsFile& settings) {
    return settings.EraseSection(HighScoreSection);
}

QString HighScoreDate(const QDate& date) {
    return QLocale::c().toString(date, "MMM dd, yyyy");
}

std::optional<QString> UpdateHighScores(SettingsFile& settings,
                                        const std::vector<PlayerFinal>& players,
                                        const QDate& today) {
    const std::vector<HighScoreEntry> merged =
        MergeHighScores(ReadHighScores(settings), players, HighScoreDate(today).toStdString());
    return WriteHighScores(settings, merged);
}

} // namespace fivaro

/*
 * Reads, clears and updates the high-score table kept in one section of the settings file. Each
 * row is three numbered keys. For display the stored texts are passed on as text, while an update
 * converts them to entries, merges in the players' totals and turns the result back into keys.
 * Both ways fill in for missing keys from the same empty row.
 */
#include "storage/HighScoreTable.h"

#include <QLocale>

#include <algorithm>

namespace fivaro {
namespace {

// Rows count from 1, so the score of the third row is under "Score3".
QString Key(const char* name, int row) {
    return QString("%1%2").arg(name).arg(row);
}

// All thirty keys, so that one read of the file gives the whole table.
const QStringList& RowKeys() {
    static const QStringList keys = [] {
        QStringList all;
        for (int row = 1; row <= HighScoreRows; ++row)
            all << Key("Name", row) << Key("Score", row) << Key("Date", row);
        return all;
    }();
    return keys;
}

std::vector<HighScoreEntry> Entries(const SectionValues& values) {
    std::vector<HighScoreEntry> rows;
    for (int row = 1; row <= HighScoreRows; ++row) {
        HighScoreEntry entry;
        // A missing score, or one that does not parse as a number, becomes EmptyHighScore, and the
        // rest of the row is kept.
        entry.Score = values.ReadInt(Key("Score", row), EmptyHighScore);
        entry.Date = values.ReadText(Key("Date", row), EmptyHighScoreRow().Date).toStdString();
        entry.Name = values.ReadText(Key("Name", row), EmptyHighScoreRow().Name).toStdString();
        rows.push_back(std::move(entry));
    }
    return rows;
}

// Rows 1 to 10, key by key in the order Name, Score, Date.
std::vector<std::pair<QString, QString>> Keys(const std::vector<HighScoreEntry>& rows) {
    // A merged list longer than the table is cut here, so no key is written beyond the last row.
    const int count = std::min(static_cast<int>(rows.size()), HighScoreRows);
    std::vector<std::pair<QString, QString>> keys;
    for (int row = 1; row <= count; ++row) {
        const HighScoreEntry& entry = rows[static_cast<std::size_t>(row - 1)];
        keys.emplace_back(Key("Name", row), QString::fromStdString(entry.Name));
        keys.emplace_back(Key("Score", row), QString::number(entry.Score));
        keys.emplace_back(Key("Date", row), QString::fromStdString(entry.Date));
    }
    return keys;
}

} // namespace

// Built at first use and kept until the program ends, so the reference may be held. The dialog's
// rows compare against it to tell whether a row is empty.
const HighScoreRowText& EmptyHighScoreRow() {
    static const HighScoreRowText empty{QString::fromUtf8(EmptyHighScoreName),
                                        QString::number(EmptyHighScore),
                                        QString::fromUtf8(EmptyHighScoreDate)};
    return empty;
}

std::vector<HighScoreRowText> HighScoreDisplayRows(const SettingsFile& settings) {
    const SectionValues values = settings.ReadSection(HighScoreSection, RowKeys());
    const HighScoreRowText& empty = EmptyHighScoreRow();
    std::vector<HighScoreRowText> rows;
    // Each key falls back by itself, so a row with only its date missing shows the stored name and
    // score beside the empty date.
    for (int row = 1; row <= HighScoreRows; ++row)
        rows.push_back({values.ReadText(Key("Name", row), empty.Name),
                        values.ReadText(Key("Score", row), empty.Score),
                        values.ReadText(Key("Date", row), empty.Date)});
    return rows;
}

// Gives nothing on success, otherwise the message of the refused write.
std::optional<QString> ClearHighScores(SettingsFile& settings) {
    return settings.EraseSection(HighScoreSection);
}

QString HighScoreDate(const QDate& date) {
    return QLocale::c().toString(date, "MMM dd, yyyy");
}

std::optional<QString> UpdateHighScores(SettingsFile& settings,
                                        const std::vector<PlayerFinal>& players,
                                        const QDate& today) {
    const std::string date = HighScoreDate(today).toStdString();
    // The merge reads and writes in one change of the file, so that no other
    // copy of the game writes between the rows it read and the rows it writes.
    return settings.Change([&](SettingsChange& change) {
        // Read through the change, not through settings: this is the content loaded under the
        // lock, which settings.ReadSection would not take.
        const SectionValues stored = change.ReadSection(HighScoreSection, RowKeys());
        // This alters only the document in memory; Change saves it after the lambda returns. If
        // the lock or the file is refused beforehand, the lambda never runs.
        change.WriteTexts(HighScoreSection, Keys(MergeHighScores(Entries(stored), players, date)));
    });
}

} // namespace fivaro

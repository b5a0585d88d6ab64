#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "rules/HighScores.h"
#include "storage/SettingsFile.h"

namespace fivaro {

inline const QString HighScoreSection = "Top10";

// One row of the table as the file holds it, for showing: nothing is converted,
// so a score the file holds as "0x1F" shows as 0x1F.
struct HighScoreRowText {
    QString Name;
    QString Score;
    QString Date;

    friend bool operator==(const HighScoreRowText&, const HighScoreRowText&) = default;
};

// What a row the table does not fill yet shows.
const HighScoreRowText& EmptyHighScoreRow();

// The ten rows as stored, from one read of the file, with the texts an empty
// row shows.
std::vector<HighScoreRowText> HighScoreDisplayRows(const SettingsFile& settings);

[[nodiscard]] std::optional<QString> ClearHighScores(SettingsFile& settings);

// The date as the table writes it, "Mar 07, 1996", in English whatever the
// user's language.
QString HighScoreDate(const QDate& date);

// Merges the final totals of a finished game into the table and rewrites all
// thirty keys, in one change of the file: read once and written once, with no
// other copy of the game writing in between. The message of a refused write,
// if any; the table is then left as it was.
[[nodiscard]] std::optional<QString> UpdateHighScores(SettingsFile& settings,
                                                      const std::vector<PlayerFinal>& players,
                                                      const QDate& today);

} // namespace fivaro

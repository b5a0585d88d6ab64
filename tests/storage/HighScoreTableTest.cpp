/*
 * Checks the high-score table through an FV.INI in a temporary folder: what a finished game
 * writes, how stored scores are read and shown, the date text, and the message of a refused write.
 * Each test gets its own fixture and folder, so the file is absent until WriteFile or an update
 * makes it. An update reports success as an empty optional and failure as a message.
 */
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "storage/HighScoreTable.h"

using namespace fivaro;

namespace {

// Runs every case under a German default locale, whose month names differ from
// the English ones the table stores.
class HighScoreTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // The default locale belongs to the whole process, so tests that run later would otherwise
    // inherit the German one.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QString Path() const { return dir.filePath("FV.INI"); }

    void WriteFile(const QByteArray& text) {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The key names of the "Top10" section in the order the file holds them.
    QStringList Top10Keys() const {
        // Reads the raw text because the order of the keys in the file is what is checked. A file
        // that cannot be opened gives an empty list.
        QFile file(Path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList keys;
        bool inTop10 = false;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            if (line.startsWith('['))
                inTop10 = line.trimmed() == "[Top10]";
            else if (inTop10 && line.contains('='))
                keys << line.left(line.indexOf('='));
        }
        return keys;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(HighScoreTableTest, OneGameInAFreshFileWritesAllThirtyKeysRowByRow) {
    SettingsFile settings(Path());
    // Bob's 0 enters no row: below Ann the table holds only filler rows, which are written out
    // too.
    ASSERT_EQ(UpdateHighScores(settings, {{"Ann", 120}, {"Bob", 0}}, QDate(1996, 3, 7)),
              std::nullopt);

    QStringList expectedKeys;
    for (int row = 1; row <= 10; ++row)
        expectedKeys << QString("Name%1").arg(row) << QString("Score%1").arg(row)
                     << QString("Date%1").arg(row);
    EXPECT_EQ(Top10Keys(), expectedKeys);

    const std::vector<HighScoreRowText> rows = HighScoreDisplayRows(settings);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], (HighScoreRowText{"Ann", "120", "Mar 07, 1996"}));
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], (HighScoreRowText{" --- ", "0", " --- "})) << "row " << i + 1;
}

TEST_F(HighScoreTableTest, AScoreIsReadAsANumberForTheMergeAndShownAsStored) {
    struct Case {
        const char* stored;
        std::int16_t merged;
    };
    // Hexadecimal counts with either case of the x, 0x1F being 16 + 15 = 31, while text that is no
    // number, or no text, counts as 0.
    const Case cases[] = {{"0x1F", 31}, {"0X1f", 31}, {"-12", -12}, {"abc", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteFile(QByteArray("[Top10]\nName4=Dee\nScore4=") + c.stored + "\nDate4=Jan 02, 1990\n");
        SettingsFile settings(Path());
        EXPECT_EQ(HighScoreDisplayRows(settings).at(3),
                  (HighScoreRowText{"Dee", QString::fromUtf8(c.stored), "Jan 02, 1990"}));
        // A game that enters no row still rewrites the table with the scores
        // as the merge read them.
        ASSERT_EQ(UpdateHighScores(settings, {}, QDate(1996, 3, 7)), std::nullopt);
        EXPECT_EQ(HighScoreDisplayRows(settings).at(3),
                  (HighScoreRowText{"Dee", QString::number(c.merged), "Jan 02, 1990"}));
    }
}

TEST_F(HighScoreTableTest, DatesUseEnglishMonthsAndTwoDigitDays) {
    struct Case {
        QDate date;
        const char* text;
    };
    // Most of these months are shortened differently in German, such as Dez, Mai and Okt, so a
    // date written with the default locale would fail.
    const Case cases[] = {
        {QDate(1996, 3, 7), "Mar 07, 1996"},
        {QDate(2024, 12, 31), "Dec 31, 2024"},
        {QDate(2001, 5, 1), "May 01, 2001"},
        {QDate(2010, 10, 10), "Oct 10, 2010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HighScoreDate(c.date), c.text);
    }
}

TEST_F(HighScoreTableTest, ARefusedWriteReturnsTheMessageNamingTheFile) {
    // A folder where the file should be refuses every write, also for root.
    ASSERT_TRUE(QDir().mkpath(Path()));
    SettingsFile settings(Path());
    const QString refused = "Unable to write to " + settings.Path();
    EXPECT_EQ(UpdateHighScores(settings, {{"Ann", 120}}, QDate(1996, 3, 7)), refused);
    // Clearing is a write as well and is refused with the same message.
    EXPECT_EQ(ClearHighScores(settings), refused);
}

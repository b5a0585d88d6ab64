/*
 * Plays games through the main window and checks what reaches the records file, by opening that
 * file a second time through GameRecords and by reading the statistics and review dialogs.
 * PlayWholeGame supplies a finished game with one entry undone and made again, which the counts of
 * recorded actions rely on. The last two tests start with a damaged records file and with a folder
 * that cannot exist, and check that the player is told once and can play on.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "records/GameRecords.h"
#include "records/Replay.h"
#include "scorecard/ScorecardPanel.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ReviewedGame.h"

using namespace fivaro;
using fivaro::testing::MainWindowTest;
using Kind = fivaro::testing::ScriptedMessageBoxes::Kind;

namespace {

class GameRecorderTest : public MainWindowTest {
protected:
    // Plays the game to its end with the rolls as they fall, takes the first
    // entry back and makes it again, and then leaves the program there or
    // plays again with the same players.
    void PlayWholeGame(bool playAgain = false) {
        // Meant for one player: no answers are queued for the confirmations that games with more
        // players ask at each entry. The dice are left as they fall, so the total differs from
        // game to game and the tests read it back rather than expect a fixed number.
        const std::vector<ScoreCellLabel*>& cells = Find<ScorecardPanel>("pnlScoreCard").Cells();
        for (const ScoreCellLabel* cell : cells) {
            Roll();
            // The result dialog and the questions after it open inside the last double click, so
            // their answers are queued just before it.
            if (cell == cells.back()) {
                dialogs.Then([](QDialog& dialog) {
                    QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
                });
                boxes.Answer(playAgain);
                if (playAgain)
                    boxes.Answer(true); // the same players
            }
            DoubleClick(cell->objectName());
            // The second double click uses the same roll again. The records therefore gain one
            // extra entry and one undo, but no extra roll.
            if (cell == cells.front()) {
                Trigger("Undo1");
                DoubleClick(cell->objectName());
            }
        }
    }

    int Count(const RecordedGame& game, ActionKind kind) const {
        int count = 0;
        for (const RecordedAction& action : game.actions)
            count += action.kind == kind ? 1 : 0;
        return count;
    }

    QString Folder() const { return QFileInfo(RecordsPath()).path(); }

    // Ann plays a whole game alone and begins the next; the records then hold
    // that one finished game, of this total.
    void PlayAWholeGameAlone(QString& total) {
        // The game begun afterwards is unfinished, so FinishedGames() must still return exactly
        // one game.
        StartGameWith({"Ann"});
        ASSERT_NO_FATAL_FAILURE(PlayWholeGame(true));
        GameRecords records(RecordsPath());
        ASSERT_EQ(records.Open().opening, GameRecords::Opening::Opened);
        const std::vector<FinishedGame> finished = records.FinishedGames();
        ASSERT_EQ(finished.size(), 1u);
        total = QString::number(finished[0].seats[0].total);
    }
};

TEST_F(GameRecorderTest, TheStatisticsShowTheGamesRecorded) {
    QString total;
    ASSERT_NO_FATAL_FAILURE(PlayAWholeGameAlone(total));

    QStringList row;
    dialogs.Then([&row](QDialog& dialog) {
        // The cells are copied as text while the dialog is open. Only the first row is read, Ann
        // being the only player recorded.
        const QAbstractItemModel& model = *dialog.findChild<QTableView*>()->model();
        for (int column = 0; column < model.columnCount(); ++column)
            row << model.index(0, column).data().toString();
        dialog.accept();
    });
    Trigger("Statistics1");
    // Player, Games, Won, Mean, Best, Worst: a game alone counts for no win.
    EXPECT_EQ(row, (QStringList{"Ann", "1", "0 of 0", total + ".0", total, total}));
}

// The review reads the game back from the records, the entry taken back
// left out: a decision a turn, and a final figure that is the card's total.
TEST_F(GameRecorderTest, GameReviewReviewsTheWholeGameRecorded) {
    QString total;
    ASSERT_NO_FATAL_FAILURE(PlayAWholeGameAlone(total));
    QStringList row;
    // Starts at a value no row count can have, so a dialog that never opened fails the test.
    int decisions = -1;
    dialogs.Then([&](QDialog& dialog) {
        ASSERT_TRUE(fivaro::testing::HasItsReview(dialog));
        const QAbstractItemModel& players = *dialog.findChild<QTableView*>("PlayerTable")->model();
        for (int column = 0; column < players.columnCount(); ++column)
            row << players.index(0, column).data().toString();
        decisions = dialog.findChild<QTableView*>("DecisionTable")->model()->rowCount();
        dialog.accept();
    });
    Trigger("GameReview1");
    ASSERT_EQ(row.size(), 6);
    EXPECT_EQ(row[0], "Ann");
    EXPECT_EQ(row[5], total + ".0");
    // The row's figures must add up: columns 1, 2 and 4 less column 3 give column 5. The small
    // tolerance only allows for rounding in the sum of decimal numbers.
    EXPECT_NEAR(row[1].toDouble() + row[2].toDouble() - row[3].toDouble() + row[4].toDouble(),
                row[5].toDouble(), 1e-6);
    EXPECT_EQ(decisions, CellsPerCard) << "one roll a turn";
}

TEST_F(GameRecorderTest, AWholeGameIsRecordedActionByActionAndReplaysToItsTotal) {
    StartGameWith({"Ann"});
    ASSERT_NO_FATAL_FAILURE(PlayWholeGame());
    EXPECT_TRUE(BoxTexts().size() == 1) << "only the play-again question";

    GameRecords records(RecordsPath());
    ASSERT_EQ(records.Open().opening, GameRecords::Opening::Opened);
    const std::vector<FinishedGame> finished = records.FinishedGames();
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_EQ(finished[0].seats.size(), 1u);
    EXPECT_EQ(finished[0].seats[0].name.toStdString(), "Ann");
    EXPECT_EQ(finished[0].seats[0].computer, std::nullopt);
    // The game was not played again, so the finished card is still on screen to compare with.
    EXPECT_EQ(std::to_string(finished[0].seats[0].total), Text("GrandTotal"));

    const std::optional<RecordedGame> game = records.Game(finished[0].id);
    ASSERT_TRUE(game);
    EXPECT_EQ(Count(*game, ActionKind::Roll), CellsPerCard);
    // One entry for each cell, plus the first one made again after the undo.
    EXPECT_EQ(Count(*game, ActionKind::Entry), CellsPerCard + 1);
    EXPECT_EQ(Count(*game, ActionKind::Undo), 1);
    EXPECT_EQ(Count(*game, ActionKind::Options), 1);
    // Each roll with the dice that rolled: the first of a turn rolls them all.
    for (const RecordedAction& action : game->actions)
        if (action.kind == ActionKind::Roll) {
            EXPECT_EQ(action.rolled, (std::array<bool, DiceCount>{true, true, true, true, true}));
        }
    // Replaying the recorded actions, the undo included, must rebuild the very card the window
    // shows, not just the same total.
    const ReplayedGame replayed = Replay(*game);
    ASSERT_EQ(replayed.cards.size(), 1u);
    EXPECT_EQ(replayed.cards[0], window->CurrentGame().Players().Card(0));
}

TEST_F(GameRecorderTest, AFileThatCannotBeUsedIsSaidOnceNamingBothAndTheGameIsRecordedAfresh) {
    // The folder is created here because the damaged file has to be in place before a game is
    // started.
    ASSERT_TRUE(QDir().mkpath(Folder()));
    {
        // The inner block closes the file, so its bytes are on disk before the game opens it. A
        // run of 4096 equal bytes lacks the header that a SQLite file begins with.
        QFile damaged(RecordsPath());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, '\x5a'));
    }
    StartGameWith({"Ann"});
    PlayTurn("Ones1", {1, 1, 2, 3, 4});
    PlayTurn("Twos1", {2, 2, 2, 3, 4});

    // The name of the file moved aside has a part that varies, so it is found by pattern. There
    // must be exactly one, and its name must appear in the message.
    const QStringList aside = QDir(Folder()).entryList({"games.unusable-*.sqlite"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    const QString text = "The game records in " + RecordsPath() +
                         " could not be used and were moved to " + Folder() + "/" + aside[0] +
                         ".  New games are recorded in a fresh file.";
    // Comparing the whole list shows that the second turn brought no repeat of the message.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{text.toStdString()});
    EXPECT_EQ(boxes.shown.front().kind, Kind::Information);

    GameRecords records(RecordsPath());
    ASSERT_EQ(records.Open().opening, GameRecords::Opening::Opened);
    const std::optional<qint64> last = records.LastUnfinished();
    ASSERT_TRUE(last);
    // Both entries are in the fresh file, so the first was not lost while the damaged file was
    // being moved.
    EXPECT_EQ(Count(*records.Game(*last), ActionKind::Entry), 2);
}

// A regular file where the folder should be refuses it also to root.
TEST_F(GameRecorderTest, AFolderThatCannotBeWrittenIsSaidOnceAndTheGamePlaysOnWithoutRecords) {
    {
        QFile blocker(Folder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    StartGameWith({"Ann"});
    PlayTurn("Ones1", {1, 1, 2, 3, 4});
    // Answers the question about the same players, so that a second game starts and gets its own
    // chance to repeat the error.
    boxes.Answer(true);
    Trigger("NewGame1");
    PlayTurn("Twos1", {2, 2, 2, 3, 4});

    const std::string text = "The game records cannot be kept in " + Folder().toStdString() +
                             ".  The game goes on without them.";
    // Two games were started but there is only one error; the other box is New Game's question.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::Error);
    EXPECT_EQ(boxes.shown[0].text.toStdString(), text);
    EXPECT_EQ(boxes.shown[1].kind, Kind::Confirm) << "the question of the same players";
    EXPECT_EQ(Text("Twos1"), "6");
    // Nothing could be recorded, so there is no game to continue although one was cut short.
    EXPECT_FALSE(Action("ContinueGame1").isEnabled());
}

} // namespace

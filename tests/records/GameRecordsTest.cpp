/*
 * Plays games into a real records file in a temporary folder and checks what comes back from it.
 * Whole games come from PlayRecordedGame, which also returns the actions and totals to expect;
 * CutShort leaves a game with a single roll in it. The tests compare the stored actions, replay
 * them to the totals, and check which games count as finished and which unfinished one is offered
 * first.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordedPlay.h"
#include "records/GameRecords.h"
#include "records/Replay.h"

using namespace fivaro;
using fivaro::testing::PlayedGame;
using fivaro::testing::PlayRecordedGame;

namespace {

class GameRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_EQ(records_.Open().opening, GameRecords::Opening::Opened);
    }

    PlayedGame Play(const std::vector<RecordedSeat>& seats) {
        std::optional<PlayedGame> played = PlayRecordedGame(records_, faces_, seats);
        // ASSERT macros need a function returning void, so a refused write is thrown instead and
        // GoogleTest reports the exception as a failure.
        if (!played)
            throw std::runtime_error("the records refused a write");
        return *played;
    }

    // A game begun and left after a roll, as New Game or a kill leaves it.
    qint64 CutShort(const QString& name) {
        const std::optional<qint64> id =
            records_.BeginGame({{name, std::nullopt}}, Options{}, QDateTime::currentDateTime());
        if (!id)
            throw std::runtime_error("the records refused a write");
        RecordedAction roll{.kind = ActionKind::Roll,
                            .seat = 0,
                            .faces = {1, 2, 3, 4, 5},
                            .at = QDateTime::currentDateTime()};
        EXPECT_TRUE(records_.Append(*id, roll));
        return *id;
    }

    // Declared before records_, which takes its path from it; the records are therefore also
    // destroyed before the folder is removed.
    QTemporaryDir dir_;
    GameRecords records_{dir_.path() + "/triple-fivaro/games.sqlite"};
    FaceGenerator faces_{20270104};
};

TEST_F(GameRecordsTest, AWholeGameIsReadBackActionByActionAndReplaysToItsTotals) {
    // The one-seat game brings in the undone and repeated entries, which PlayRecordedGame makes
    // with a single seat; the other mixes people with a computer seat.
    const std::vector<std::vector<RecordedSeat>> games{
        {{"Ann", std::nullopt}},
        {{"Ann", std::nullopt}, {"Computer", Strength::Medium}, {"Bob", std::nullopt}},
    };
    for (const std::vector<RecordedSeat>& seats : games) {
        SCOPED_TRACE(seats.size());
        const PlayedGame played = Play(seats);
        const std::optional<RecordedGame> read = records_.Game(played.id);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->seats, seats);
        ASSERT_EQ(read->actions.size(), played.actions.size());
        for (std::size_t i = 0; i < played.actions.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(read->actions[i], played.actions[i]);
        }
        const ReplayedGame replayed = Replay(*read);
        std::vector<int> totals;
        for (const TPlayerScores& card : replayed.cards) {
            EXPECT_TRUE(card.IsFull());
            totals.push_back(card.TotalScore);
        }
        EXPECT_EQ(totals, played.totals);
        // The game began with RollSelected and switched halfway, so this holds only if Replay
        // applies option changes recorded among the moves.
        EXPECT_EQ(replayed.options.selection, ModeChecked::KeepSelected);
    }
}

TEST_F(GameRecordsTest, TheFinishedGamesAreTheGamesWhoseLastEntryIsStored) {
    const PlayedGame first = Play({{"Ann", std::nullopt}, {"Computer", Strength::Easy}});
    // Lies between two finished games, so a list that took in unfinished ones would hold three.
    const qint64 cut = CutShort("Bob");
    const PlayedGame second = Play({{"Cid", std::nullopt}});

    const std::vector<FinishedGame> finished = records_.FinishedGames();
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].id, first.id);
    ASSERT_EQ(finished[0].seats.size(), 2u);
    EXPECT_EQ(finished[0].seats[0].name.toStdString(), "Ann");
    EXPECT_EQ(finished[0].seats[0].computer, std::nullopt);
    EXPECT_EQ(finished[0].seats[0].total, first.totals[0]);
    EXPECT_EQ(finished[0].seats[1].name.toStdString(), "Computer");
    EXPECT_EQ(finished[0].seats[1].computer, Strength::Easy);
    EXPECT_EQ(finished[0].seats[1].total, first.totals[1]);
    EXPECT_TRUE(finished[0].finishedAt.isValid());
    EXPECT_EQ(finished[1].id, second.id);
    EXPECT_EQ(finished[1].seats.size(), 1u);
    EXPECT_EQ(records_.LastUnfinished(), cut);
}

TEST_F(GameRecordsTest, TheLastUnfinishedGameIsTheOneActedOnLast) {
    const qint64 older = CutShort("Ann");
    const qint64 newer = CutShort("Bob");
    EXPECT_EQ(records_.LastUnfinished(), newer);
    // The id passed in is left out of the search, which brings up the next latest game.
    EXPECT_EQ(records_.LastUnfinished(newer), older);
    // The time is set a second ahead so that this action is clearly later than the roll in the
    // newer game, even if both calls fall in the same millisecond.
    ASSERT_TRUE(records_.Append(
        older,
        {.kind = ActionKind::Undo, .seat = 0, .at = QDateTime::currentDateTime().addSecs(1)}));
    EXPECT_EQ(records_.LastUnfinished(), older);

    ASSERT_TRUE(records_.Forget(older));
    EXPECT_FALSE(records_.Game(older));
    EXPECT_EQ(records_.LastUnfinished(), newer);
    EXPECT_EQ(records_.LastUnfinished(newer), std::nullopt);
}

} // namespace

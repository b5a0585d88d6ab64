/*
 * Plays games that seat people and computer opponents together, on fake dice, scripted message
 * boxes and a fake host. The stored options are filled in first, ChoosePlayers seats the game from
 * them, and then a person's turn goes through Game while a computer's turn is driven one StepNow
 * at a time. The tests compare dice, marks and cards with the decision ComputerStep gives for the
 * same card and dice, and read the told lines from a signal spy. Within a test the calls share one
 * game, so the order of turns matters throughout.
 */
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/ComputerTurns.h"
#include "game/Game.h"
#include "scorecard/CardWords.h"
#include "tests/support/FakeDiceTable.h"
#include "tests/support/FakeGameHost.h"
#include "tests/support/GameGoingOn.h"
#include "tests/support/GameTexts.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"

using namespace fivaro;
using fivaro::testing::FakeDiceTable;
using fivaro::testing::FakeHost;
using fivaro::testing::GameGoingOn;
using fivaro::testing::OptionValues;
using fivaro::testing::ScriptedMessageBoxes;
using fivaro::testing::ScriptedModalRunner;

namespace {

const QString Satisfied = fivaro::testing::SatisfiedText;
const QString PlayAgain = fivaro::testing::PlayAgainText;

// A cell scored 0 counts as filled, because IsEmpty tells an unused cell from a zero. One turn
// therefore raises the count by one even when the dice earn nothing.
int FilledCells(const TPlayerScores& card) {
    int filled = 0;
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            filled += card.IsEmpty(category, column) ? 0 : 1;
    return filled;
}

// Members are built in the order they are declared: table, boxes, dialogs and host before the game
// that takes them, the game before its computers, and those before the spy that listens to them.
class ComputerTurnsTest : public ::testing::Test {
protected:
    FakeDiceTable table;
    FaceGenerator faces{2026};
    ScriptedMessageBoxes boxes;
    ScriptedModalRunner dialogs;
    FakeHost host;
    Game game{table, faces, boxes, dialogs, host};
    ComputerTurns computers{game};
    QSignalSpy said{&computers, &ComputerTurns::Said};
    // Counts the steps that did nothing but mark dice. Tests require it to end above zero, since
    // the checks on marks could otherwise pass without having run.
    int markings = 0;

    // A standing answer is given however often its question comes up. Yes to the first confirms a
    // person's entries, and No to the second makes a finished game quit instead of starting
    // another.
    void SetUp() override {
        host.players = &game.Players();
        boxes.standing[Satisfied] = true;
        boxes.standing[PlayAgain] = false;
    }

    // The options must be in the host before ChoosePlayers, which reads them as it seats the
    // computers behind the people.
    void Start(const QStringList& people, std::int16_t opponents, Strength strength) {
        host.stored.computerOpponents = opponents;
        host.stored.computerStrength = static_cast<std::int16_t>(strength);
        host.names = people;
        game.ChoosePlayers();
    }

    // A caption gains the total in brackets once its card has a score, so bare names are to be
    // expected at the start of a game.
    QStringList Captions() const {
        QStringList captions;
        for (int i = 0; i < game.Players().Count(); ++i)
            captions << game.Players().Caption(i);
        return captions;
    }

    // The person's turn: one roll, the dice entered in the first open cell.
    void PlayPersonsTurn() {
        game.Roll();
        for (Category category : AllCategories)
            for (Column column : AllColumns)
                if (game.Players().Card(game.CurrentPlayer()).IsEmpty(category, column)) {
                    game.Enter(category, column);
                    // Leaves both loops at once: the entry may have passed the turn on, and
                    // another one would be tried for the next player.
                    return;
                }
    }

    // Everything a person's input could change.
    std::string State() {
        std::string state = std::to_string(game.Dice().RollCount());
        for (int die = 0; die < DiceCount; ++die)
            state += " " + std::to_string(table.Face(die)) + (table.IsSelected(die) ? "*" : "");
        for (int player = 0; player < game.Players().Count(); ++player)
            state += " " + std::to_string(FilledCells(game.Players().Card(player)));
        return state;
    }

    // A computer's turn step by step, checking that a person can make none of
    // its moves meanwhile and that its marks mean what the mode says.
    void PlayComputersTurn() {
        // Remembered because the entry moves CurrentPlayer on, while the card checked afterwards
        // is still this one.
        const int player = game.CurrentPlayer();
        const int filledBefore = FilledCells(game.Players().Card(player));
        const qsizetype toldBefore = said.size();
        for (int step = 0; game.CurrentPlayer() == player && GameGoingOn(game.CurrentPhase());
             ++step) {
            // A fatal failure returns from this helper alone, so a caller that must stop too wraps
            // the call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_LT(step, 10) << "a turn is three rolls, two markings and an entry at most";
            ASSERT_EQ(game.CurrentPhase(), Phase::ComputerTurn);
            ASSERT_TRUE(computers.Pending());
            const std::string before = State();
            // These calls name no sender and so count as a person's. The phase by itself would let
            // a roll or an entry through in a computer's turn; the sender is what gets them
            // refused.
            game.Roll();
            game.ToggleDie(1);
            game.Enter(Category::Chance, Column::Triple);
            game.Undo();
            game.Hint();
            ASSERT_EQ(State(), before) << "a person played in a computer's turn";

            const int rolls = game.Dice().RollCount();
            // Worked out before the step, from the dice and card the computer is about to see.
            // With no roll made there is nothing to decide yet.
            const ExpertStep expected =
                rolls == 0 ? ExpertStep{}
                           : ComputerStep(game.ComputerStrength(), game.Players().Card(player),
                                          game.Dice().DiceValues(), rolls);
            const qsizetype saidBefore = said.size();
            computers.StepNow();
            // A step that marks the dice says nothing, and the next step rolls them.
            const bool marked =
                expected.kind == ExpertStep::Reroll && game.Dice().RollCount() == rolls;
            // One decision to reroll takes two steps. With one roll made, the first step marks and
            // the count stays 1, so marked is true; the second rolls, the count becomes 2 and
            // marked is false.
            if (!marked)
                continue;
            EXPECT_EQ(said.size(), saidBefore) << "the marks are told with the entry";
            ++markings;
            // A mark means roll again in one mode and keep in the other, so two flags are
            // compared. If dice 2 to 4 are to be rolled, they are the marked ones in the first
            // mode, and dice 0 and 1 in the second.
            for (int die = 0; die < DiceCount; ++die)
                EXPECT_EQ(table.IsSelected(die), expected.reroll[static_cast<std::size_t>(die)] ==
                                                     game.Dice().RollSelected())
                    << "die " << die;
        }
        EXPECT_EQ(FilledCells(game.Players().Card(player)), filledBefore + 1)
            << "one entry, in an open cell";
        EXPECT_EQ(said.size(), toldBefore + 1) << "the turn is told in one line";
        EXPECT_FALSE(game.CanUndo()) << "a computer's entry is never taken back";
    }
};

} // namespace

TEST_F(ComputerTurnsTest, OnePersonAndThreeComputersPlayAWholeGameInTurnOrder) {
    host.stored.keepSelected = 1; // the computers mark the dice they keep
    Start({"Ann"}, 3, Strength::Expert);
    // Eight seats less three computers leave five for people.
    ASSERT_EQ(host.seatsOffered, 5);
    ASSERT_EQ(Captions(), (QStringList{"Ann", "Computer", "Computer 2", "Computer 3"}));

    std::vector<int> order;
    for (int turn = 0; GameGoingOn(game.CurrentPhase()); ++turn) {
        // A card has 39 cells, 13 categories in 3 columns, and a turn fills one. The limit of 156
        // turns keeps a game that does not end from hanging the test.
        ASSERT_LT(turn, 4 * 39);
        order.push_back(game.CurrentPlayer());
        if (game.CurrentPlayer() == 0)
            PlayPersonsTurn();
        else
            ASSERT_NO_FATAL_FAILURE(PlayComputersTurn());
    }
    ASSERT_EQ(order.size(), 4u * 39u);
    for (std::size_t turn = 0; turn < order.size(); ++turn)
        EXPECT_EQ(order[turn], static_cast<int>(turn % 4)) << "turn " << turn;
    for (int player = 0; player < 4; ++player)
        EXPECT_TRUE(game.Players().Card(player).IsFull());

    EXPECT_GT(markings, 0);
    EXPECT_EQ(boxes.Count(Satisfied), 39) << "only the person's entries are confirmed";
    ASSERT_EQ(host.results.size(), 1u);
    ASSERT_EQ(host.recorded.size(), 1u);
    ASSERT_EQ(host.recorded[0].size(), 1u) << "the high-score table is the people's";
    EXPECT_EQ(host.recorded[0][0].Name, "Ann");
    EXPECT_EQ(host.quits, 1);
    EXPECT_FALSE(computers.Pending());
}

// Told as "Computer kept 5 and 5, rolled twice, entered 25 in Full house,
// triple column; total 480.": how often it rolled, what stayed on the table
// for its last roll, and the entry with the total it brings.
TEST_F(ComputerTurnsTest, AComputerTellsItsTurnInOneLineAsItEnters) {
    Start({"Ann"}, 1, Strength::Expert);
    QSignalSpy entries{&game, &Game::ComputerEntered};
    std::set<int> rollCounts;
    for (int turn = 0; turn < 39; ++turn) {
        PlayPersonsTurn();
        const qsizetype told = said.size();
        int rolls = 0;
        DiceFaces faces{};
        for (int step = 0; game.CurrentPlayer() == 1 && step < 10; ++step) {
            // Both are read before the step, because the step that enters can hand the turn on and
            // set the roll count back to zero.
            rolls = game.Dice().RollCount();
            faces = game.Dice().DiceValues();
            computers.StepNow();
        }
        ASSERT_EQ(said.size(), told + 1);
        ASSERT_FALSE(entries.isEmpty());
        // Taken out of the spy, so the check for emptiness needs a fresh signal next time.
        // Arguments 1, 2 and 3 are category, column and score.
        const QList<QVariant> entry = entries.takeLast();
        const QString line = said.last().at(0).toString();
        SCOPED_TRACE(line.toStdString());
        // The first call fills the three texts in one pass; the total is a number and goes into
        // the remaining place by a call of its own.
        const QString ending =
            QString(", entered %1 in %2, %3 column; total %4.")
                .arg(entry.at(3).toString(), CategoryName(entry.at(1).value<Category>()),
                     ColumnWord(entry.at(2).value<Column>()))
                .arg(game.Players().Card(1).TotalScore);
        EXPECT_TRUE(line.endsWith(ending)) << ending.toStdString();
        rollCounts.insert(rolls);
        if (rolls == 1) {
            EXPECT_TRUE(line.startsWith("Computer rolled once, entered ")) << rolls;
            continue;
        }
        const QString times = rolls == 2 ? "twice" : "three times";
        // Accepts "nothing", a single face, "5 and 5" or "1, 2 and 6": commas between faces, with
        // "and" before the last.
        const QRegularExpression shape("^Computer kept (nothing|[1-6](, [1-6])*( and [1-6])?), "
                                       "rolled " +
                                       times + ", entered ");
        const QRegularExpressionMatch match = shape.match(line);
        ASSERT_TRUE(match.hasMatch()) << rolls;
        if (match.captured(1) == "nothing")
            continue;
        // What it kept stayed on the table for its last roll.
        std::multiset<int> left(faces.begin(), faces.end());
        for (const QString& face : match.captured(1).split(QRegularExpression(", | and "))) {
            const auto found = left.find(face.toInt());
            ASSERT_NE(found, left.end()) << "kept " << face.toStdString();
            // Erasing by iterator removes a single die. Keeping "5 and 5" thus needs two fives on
            // the table, where erasing by value would drop both at the first match.
            left.erase(found);
        }
    }
    EXPECT_EQ(rollCounts, (std::set<int>{1, 2, 3})) << "a game has turns of every length";
}

TEST_F(ComputerTurnsTest, AModeSwitchedAfterItsMarksStillRollsTheDiceItChose) {
    Start({"Ann"}, 1, Strength::Expert);
    for (int turn = 0; turn < 39 && markings == 0; ++turn) {
        PlayPersonsTurn();
        computers.StepNow(); // its first roll
        const ExpertStep step = ComputerStep(game.ComputerStrength(), game.Players().Card(1),
                                             game.Dice().DiceValues(), 1);
        if (step.kind == ExpertStep::Reroll) {
            ++markings;
            computers.StepNow(); // its marks
            const DiceFaces faces = game.Dice().DiceValues();
            // Switched between the marks and the roll. If the marks were read again under the new
            // mode, the dice meant to stay would be the ones rolled.
            game.ChooseRollSelected(!game.Dice().RollSelected());
            boxes.Clear();
            computers.StepNow(); // its roll
            EXPECT_TRUE(boxes.shown.empty()) << boxes.Texts().join(' ').toStdString();
            EXPECT_EQ(game.Dice().RollCount(), 2);
            // Only the dice that stay can be compared, since a rolled die may land on its old
            // face.
            for (int die = 0; die < DiceCount; ++die) {
                if (!step.reroll[static_cast<std::size_t>(die)]) {
                    EXPECT_EQ(table.Face(die), faces[static_cast<std::size_t>(die)])
                        << "die " << die << " was to stay";
                }
            }
        }
        // Finishes the computer's turn whether or not it rerolled, so that the next round starts
        // with the person.
        for (int steps = 0; game.CurrentPlayer() == 1 && steps < 10; ++steps)
            computers.StepNow();
    }
    EXPECT_GT(markings, 0);
}

TEST_F(ComputerTurnsTest, ComputersAreNamedAfterThePeopleWithNamesNoPersonHas) {
    // The case of letters makes no difference: "computer" takes the plain name, the second person
    // takes number 2, and the numbering goes on from 3.
    Start({"computer", "Computer 2"}, 2, Strength::Medium);
    EXPECT_EQ(Captions(), (QStringList{"computer", "Computer 2", "Computer 3", "Computer 4"}));
    EXPECT_TRUE(game.Players().IsComputer(2));
    EXPECT_FALSE(game.Players().IsComputer(1));
}

TEST_F(ComputerTurnsTest, NewGameInAComputersTurnStopsIt) {
    Start({"Ann"}, 1, Strength::Expert);
    PlayPersonsTurn();
    ASSERT_EQ(game.CurrentPhase(), Phase::ComputerTurn);
    computers.StepNow(); // its first roll
    boxes.Answer(true);  // the same players
    game.NewGame();
    EXPECT_EQ(game.CurrentPhase(), Phase::Turn) << "the person begins the new game";
    EXPECT_FALSE(computers.Pending());
    EXPECT_EQ(Captions(), (QStringList{"Ann", "Computer"})) << "the computer plays again";
    EXPECT_EQ(FilledCells(game.Players().Card(1)), 0);
}

TEST_F(ComputerTurnsTest, TheOpponentsAreStoredTogetherAndABadStoredValueCountsAsNoneOrExpert) {
    struct Case {
        std::int16_t opponents, strength;
        int expectedOpponents;
        Strength expectedStrength;
    };
    // Opponents from 0 to 7 are accepted, so 8 and -1 become 0. Strengths are 0, 1 and 2, so 3 and
    // -1 become Expert, and one bad value leaves the other as stored.
    const Case cases[] = {
        {0, 2, 0, Strength::Expert}, {7, 0, 7, Strength::Easy},    {3, 1, 3, Strength::Medium},
        {8, 1, 0, Strength::Medium}, {-1, 3, 0, Strength::Expert}, {2, -1, 2, Strength::Expert},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.opponents) + "/" + std::to_string(c.strength));
        host.stored.computerOpponents = c.opponents;
        host.stored.computerStrength = c.strength;
        host.names = {"Ann"};
        // The first case finds no game and chooses players directly; the later ones replace the
        // game that the case before left running.
        if (GameGoingOn(game.CurrentPhase())) {
            boxes.Answer(false); // new players: the options are read again
            game.NewGame();
        } else {
            game.ChoosePlayers();
        }
        EXPECT_EQ(game.ComputerOpponents(), c.expectedOpponents);
        EXPECT_EQ(game.ComputerStrength(), c.expectedStrength);
        EXPECT_EQ(game.Players().Count(), 1 + c.expectedOpponents);
    }

    game.SetComputerOpponents(4, Strength::Medium);
    ASSERT_FALSE(host.written.empty());
    EXPECT_EQ(host.written.back(),
              (OptionValues{{"ComputerOpponents", 4}, {"ComputerStrength", 1}}));
    EXPECT_EQ(game.ComputerOpponents(), 4);
}

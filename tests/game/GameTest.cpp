/*
 * Drives a whole Game through its public inputs and checks the cards, the dice, the signals, the
 * boxes shown and what the host and the log were given. Names and answers are queued before an
 * input, because the dialogs and questions it opens are answered inside that same call. Hooks on
 * the boxes, the host and the dice table run code while a box, a dialog or a roll is still in
 * progress, which is how the tests try inputs at the wrong moment. State reduces the game to a
 * text, so a refused input shows as two equal readings.
 */
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/GameLog.h"
#include "rules/Totals.h"
#include "tests/support/FakeDiceTable.h"
#include "tests/support/FakeGameHost.h"
#include "tests/support/GameGoingOn.h"
#include "tests/support/GameTexts.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/WatchedMessageBoxes.h"

using namespace fivaro;
using fivaro::testing::FakeDiceTable;
using fivaro::testing::FakeHost;
using fivaro::testing::GameGoingOn;
using fivaro::testing::OptionValues;
using fivaro::testing::ScriptedMessageBoxes;
using fivaro::testing::ScriptedModalRunner;
using fivaro::testing::WatchedMessageBoxes;

namespace {

// The scripted boxes look up standing answers and counts by the exact text, so a test has to use
// these same strings for a question to be recognised.
const QString Satisfied = fivaro::testing::SatisfiedText;
const QString PlayAgain = fivaro::testing::PlayAgainText;
const QString SamePlayers = fivaro::testing::SamePlayersText;
const QString NotRolled = fivaro::testing::NotRolledText;

// What the game tells its log, one line an action, and the game cut short it
// holds for Continue Last Game.
class RecordingLog : public GameLog {
public:
    std::vector<std::string> told;
    std::optional<ContinuedGame> cutShort;
    int continues = 0;

    // Gives lines such as "began Ann Computer/0": a person's name stands alone, and a computer's
    // is followed by its strength. The strength is read only where the seat has one.
    void Began(const std::vector<LoggedSeat>& seats, const Options& options) override {
        std::string line = "began";
        for (const LoggedSeat& seat : seats)
            line += " " + seat.name.toStdString() +
                    (seat.computer ? "/" + std::to_string(static_cast<int>(*seat.computer)) : "");
        told.push_back(line + (options.quickRoll ? " quick" : ""));
    }
    void OptionsChanged(const Options& options) override {
        told.push_back(std::string("options") + (options.quickRoll ? " quick" : ""));
    }
    // Writes one mark per die and then the faces, so "roll 0 .x.x. 4 1 4 6 2" says that seat 0
    // rolled dice 1 and 3 and the others stayed.
    void Rolled(int seat, const std::array<bool, DiceCount>& rolled,
                const DiceFaces& faces) override {
        std::string line = "roll " + std::to_string(seat) + " ";
        for (bool die : rolled)
            line += die ? "x" : ".";
        for (int face : faces)
            line += " " + std::to_string(face);
        told.push_back(line);
    }
    // The totals are present just with the entry that ends the game, and each seat's is appended
    // then. Example: "entry 1 13/3 11112 6 final 18 final 18", where 6 is the score before the
    // column's weight.
    void Entered(int seat, Category category, Column column, const DiceFaces& faces, int score,
                 const std::optional<std::vector<int>>& finalTotals) override {
        std::string line = "entry " + std::to_string(seat) + " " +
                           std::to_string(static_cast<int>(category)) + "/" +
                           std::to_string(static_cast<int>(column)) + " ";
        for (int face : faces)
            line += std::to_string(face);
        line += " " + std::to_string(score);
        if (finalTotals)
            for (int total : *finalTotals)
                line += " final " + std::to_string(total);
        told.push_back(line);
    }
    void Undone(int seat) override { told.push_back("undo " + std::to_string(seat)); }
    bool CanContinue() override { return cutShort.has_value(); }
    // Hands the game out once. The exchange empties the store, so CanContinue is false from then
    // on and a second call returns nothing.
    std::optional<ContinuedGame> Continue() override {
        ++continues;
        return std::exchange(cutShort, std::nullopt);
    }
};

// The watched boxes wrap the scripted ones and add a hook that runs while a box is open, so
// answers go to scripted and hooks to boxes. The game refers to these members, and the spies to
// the game, which fixes the order of declaration.
class GameTest : public ::testing::Test {
protected:
    FakeDiceTable table;
    FaceGenerator faces{11};
    ScriptedMessageBoxes scripted;
    WatchedMessageBoxes boxes{scripted};
    ScriptedModalRunner dialogs;
    FakeHost host;
    Game game{table, faces, boxes, dialogs, host};
    QSignalSpy undo{&game, &Game::UndoAvailableChanged};
    QSignalSpy suggestions{&game, &Game::SuggestionsChanged};
    QSignalSpy shown{&game, &Game::CardShown};
    QSignalSpy players{&game, &Game::CurrentPlayerChanged};

    void SetUp() override { host.players = &game.Players(); }

    void Start(const QStringList& names) {
        host.names = names;
        game.ChoosePlayers();
    }

    // A roll that is never refused: one die marked to roll again.
    void Roll(const DiceFaces& dice) {
        // After a turn's first roll, a roll with no die marked would be refused while marks mean
        // roll again, so one is marked each time.
        table.Select({0});
        game.Roll();
        // Set after the roll, which puts faces of its own on the table. What is entered next is
        // scored from these.
        table.faces = dice;
    }

    // A whole turn of the current player, confirmed where the game asks.
    void PlayTurn(Category category, Column column, const DiceFaces& dice = {1, 2, 3, 4, 6}) {
        Roll(dice);
        // A lone player is not asked to confirm an entry. An answer queued anyway would be left
        // over and taken by some later question.
        if (game.Players().Count() > 1)
            scripted.Answer(true);
        game.Enter(category, column);
    }

    // Runs the input the next time a box with this text opens, while it is open.
    void WhenAsked(const QString& text, std::function<void()> input) {
        boxes.onShown = [this, text, input](const QString& shownText) {
            // Other boxes pass by and leave the hook armed. When the right one opens, the hook is
            // removed before the input runs, so a box that the input itself opens cannot start it
            // again.
            if (shownText != text)
                return;
            // Keeps this very function alive while it runs.
            const auto once = std::exchange(boxes.onShown, nullptr);
            input();
        };
    }

    const TPlayerScores& Card(int player) { return game.Players().Card(player); }

    // Needs at least one signal to have been sent, as there is no last element in an empty spy.
    // Starting a game provides it.
    bool LastSuggestionsAreClear() const {
        return suggestions.last().at(0).value<Suggested>() == Suggested{};
    }

    // Everything of the game a player could see or that decides what comes next.
    std::string State() {
        std::string state =
            "phase " + std::to_string(static_cast<int>(game.CurrentPhase())) + " current " +
            std::to_string(game.CurrentPlayer()) + " view " + std::to_string(game.CardOnView()) +
            " rolls " + std::to_string(game.Dice().RollCount()) +
            (game.Dice().CanRoll() ? " can roll" : "") + (game.CanUndo() ? " can undo" : "") +
            (game.Dice().RollSelected() ? " ROLL" : " KEEP") +
            (game.SuggestionsOn() ? " suggestions" : "") + (game.QuickRoll() ? " quick" : "") +
            (table.shown ? " shown" : "");
        for (int die = 0; die < DiceCount; ++die)
            state += " " + std::to_string(table.Face(die)) + (table.IsSelected(die) ? "*" : "");
        for (int player = 0; player < game.Players().Count(); ++player) {
            state += "\n" + game.Players().Caption(player).toStdString() + ":";
            for (Category category : AllCategories)
                for (Column column : AllColumns)
                    state += " " + std::to_string(Card(player).Score(category, column));
        }
        return state;
    }
};

} // namespace

TEST_F(GameTest, StartingAGameShowsTheFirstCardAndClearsOldSuggestions) {
    Start({"Ann", "Bob"});
    EXPECT_TRUE(GameGoingOn(game.CurrentPhase()));
    EXPECT_FALSE(game.PlayerEntryPending());
    EXPECT_EQ(game.CurrentPlayer(), 0);
    EXPECT_EQ(game.CardOnView(), 0);
    // The signal carries the current player's caption first and the text for the others second.
    EXPECT_EQ(players.last(), (QVariantList{"Ann", "Bob"}));

    // The first tab is on view already when the next game starts; the red
    // names of the last roll must go all the same.
    Roll({1, 2, 3, 4, 5});
    // Turned on after a roll, so that suggestions are showing and there is something for the new
    // game to clear.
    game.ToggleOption(Option::Suggestions);
    ASSERT_TRUE(game.SuggestionsOn());
    ASSERT_FALSE(LastSuggestionsAreClear());
    scripted.Answer(true);
    game.NewGame();
    EXPECT_TRUE(LastSuggestionsAreClear());
    EXPECT_EQ(game.Dice().RollCount(), 0);
    EXPECT_EQ(game.CardOnView(), 0);
    EXPECT_TRUE(GameGoingOn(game.CurrentPhase()));
}

TEST_F(GameTest, AnEntryNeedsOwnCardThenARollThenAnOpenCell) {
    Start({"Ann", "Bob"});
    // The first entry fails because the other player's card is on view, before the missing roll is
    // even looked at. Back on the own card, the same entry fails for want of a roll.
    game.ViewCard(1);
    game.Enter(Category::Chance, Column::Single);
    game.ViewCard(0);
    game.Enter(Category::Chance, Column::Single);
    EXPECT_EQ(scripted.Texts(),
              (QStringList{"You aren't on your scorecard!  Please select your own card before "
                           "trying to score your roll.",
                           NotRolled}));
    EXPECT_FALSE(game.CanUndo()) << "a refusal takes no snapshot";

    Roll({6, 6, 6, 2, 2});
    WhenAsked(Satisfied, [&] {
        // Runs while the question is open: the score is on the card already, 25 in the double
        // column, and counts twice in the total of 50.
        EXPECT_EQ(Card(0).FullHouse[1], 25);
        EXPECT_EQ(Card(0).TotalScore, 50) << "the card shown after an entry has its total";
        EXPECT_FALSE(table.shown);
    });
    // Queued ahead of Enter, because the question is opened and answered before that call returns.
    scripted.Answer(false);
    game.Enter(Category::FullHouse, Column::Double);
    EXPECT_TRUE(table.shown) << "taken back: the dice are on the table again";
    EXPECT_TRUE(Card(0).IsEmpty(Category::FullHouse, Column::Double));

    // Fills the cell directly, without playing a turn. The roll is still there after the entry was
    // taken back, so the filled cell is the one reason left to refuse.
    game.Players().Card(0).Chance[0] = 20;
    scripted.Clear();
    game.Enter(Category::Chance, Column::Single);
    EXPECT_EQ(scripted.Texts(), QStringList{"You have already scored a roll in this position."});
}

TEST_F(GameTest, AnAcceptedEntryHidesAndUnmarksTheDiceAndClearsTheSuggestions) {
    Start({"Ann"});
    Roll({2, 3, 4, 5, 6});
    // Marks made by hand, so that there is something for the entry to take off.
    table.Select({1, 2});
    game.Enter(Category::LargeStraight, Column::Triple);
    EXPECT_FALSE(table.shown);
    EXPECT_EQ(table.selected, (std::array<bool, DiceCount>{}));
    EXPECT_TRUE(LastSuggestionsAreClear());
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last().at(0).toInt(), 0);
    // A large straight is worth 40, and the triple column makes it 120.
    EXPECT_EQ(shown.last().at(1).value<CardTotals>().GrandTotal, 120)
        << "the card on view with its totals";
}

TEST_F(GameTest, OnePlayerMayUndoFromTheEntryUntilTheNextRoll) {
    Start({"Ann"});
    Roll({1, 1, 2, 3, 4});
    Roll({1, 1, 2, 3, 4});
    // PlayTurn rolls once more, which makes three rolls. Chance adds up the dice, 3 + 3 + 3 + 1 +
    // 1 = 11, the number in the caption.
    PlayTurn(Category::Chance, Column::Single, {3, 3, 3, 1, 1});
    EXPECT_EQ(game.Players().Caption(0), "Ann (11)");
    EXPECT_TRUE(game.CanUndo());

    game.Undo();
    EXPECT_TRUE(Card(0).IsEmpty(Category::Chance, Column::Single));
    EXPECT_EQ(game.Dice().RollCount(), 3) << "the turn reopens with the rolls it had";
    EXPECT_FALSE(game.Dice().CanRoll());
    EXPECT_EQ(game.Dice().ButtonRoll(), 3);
    EXPECT_EQ(game.Players().Caption(0), "Ann") << "the caption as before the entry";
    EXPECT_EQ(players.last(), (QVariantList{"Ann", ""}));
    EXPECT_TRUE(table.shown);
    EXPECT_FALSE(game.CanUndo());

    // No new roll is needed: the reopened turn still has its dice and its count of three.
    game.Enter(Category::Chance, Column::Single);
    EXPECT_TRUE(game.CanUndo());
    // No die marked in ROLL selected dice mode: refused, and the undo is gone all the same.
    table.Select({});
    Roll({1, 2, 3, 4, 5});
    EXPECT_FALSE(game.CanUndo()) << "a roll withdraws the undo";
}
// Each situation in a game of its own: a game takes its players only once.
class UndoWithNothingToTakeBack : public GameTest, public ::testing::WithParamInterface<int> {};

// An undo that went ahead would write back a stale card: a blank one, the
// last game's or an earlier player's.
TEST_P(UndoWithNothingToTakeBack, ChangesNothingAndSaysNothing) {
    struct Situation {
        const char* what;
        QStringList players;
        std::function<void()> setUp;
    };
    // The functions run later, after Start has seated the players of their situation. Each of them
    // must leave the game in a plain turn with no entry that could be taken back.
    const Situation situations[] = {
        {"a game's start", {"Ann"}, [] {}},
        {"a roll with no entry",
         {"Ann"},
         [&] {
             Roll({1, 2, 3, 4, 6});
         }},
        {"a new game after an entry of the last one",
         {"Ann"},
         [&] {
             PlayTurn(Category::Chance, Column::Single, {6, 6, 6, 5, 5});
             scripted.Answer(true);
             game.NewGame();
         }},
        {"the next player's roll after a confirmed entry",
         {"Ann", "Bob"},
         [&] {
             PlayTurn(Category::Chance, Column::Single, {6, 6, 6, 5, 5});
             Roll({1, 2, 3, 4, 6});
         }},
    };
    const Situation& situation = situations[GetParam()];
    SCOPED_TRACE(situation.what);
    Start(situation.players);
    situation.setUp();
    // In this phase the undo command as such is allowed, so a refusal has to come from there being
    // nothing to undo.
    ASSERT_EQ(game.CurrentPhase(), Phase::Turn);
    scripted.Clear();
    const std::string before = State();
    game.Undo();
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(scripted.Texts().isEmpty());
}

// The upper end is excluded, giving 0 to 3. It has to grow with the table of situations, or a new
// one would not be run.
INSTANTIATE_TEST_SUITE_P(Situations, UndoWithNothingToTakeBack, ::testing::Range(0, 4));

TEST_F(GameTest, SeveralPlayersConfirmEachEntryOrTakeItBack) {
    Start({"Ann", "Bob"});
    Roll({5, 5, 5, 5, 1});
    // While the question is open the entry is on the card, and the undo is already offered.
    WhenAsked(Satisfied, [&] { EXPECT_TRUE(game.CanUndo()); });
    scripted.Answer(false);
    game.Enter(Category::Fives, Column::Single);
    EXPECT_TRUE(Card(0).IsEmpty(Category::Fives, Column::Single));
    EXPECT_EQ(game.Dice().RollCount(), 1);
    EXPECT_TRUE(game.CanUndo()) << "after No the command stays, with nothing left to take back";
    // The other card is put on view first, so that an undo which wrongly restored something would
    // also be seen to move the view.
    game.ViewCard(1);
    game.Undo();
    EXPECT_EQ(game.CardOnView(), 1);
    EXPECT_TRUE(Card(0).IsEmpty(Category::Fives, Column::Single));
    EXPECT_FALSE(game.CanUndo());

    game.ViewCard(0);
    scripted.Answer(true);
    // The same roll is entered again after the refusal. Four fives in the single column make 20,
    // and this time the turn passes to Bob.
    game.Enter(Category::Fives, Column::Single);
    EXPECT_FALSE(game.CanUndo());
    EXPECT_EQ(game.CurrentPlayer(), 1);
    EXPECT_EQ(game.CardOnView(), 1);
    EXPECT_EQ(game.Dice().RollCount(), 0);
    EXPECT_EQ(players.last(), (QVariantList{"Bob", "Ann (20)"}));
}

TEST_F(GameTest, TheLastEntryEndsTheGameWithItsResultHighScoresAndTheNextGame) {
    Start({"Ann", "Bob"});
    scripted.standing[PlayAgain] = false;
    int turns = 0;
    // Goes through 13 categories, 3 columns and 2 players, 78 turns in all. Both players enter the
    // same dice in the same cell, which is what makes the tie certain.
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            for (int player = 0; player < 2; ++player) {
                ASSERT_TRUE(GameGoingOn(game.CurrentPhase()))
                    << "ended after " << turns << " turns";
                PlayTurn(category, column, {2, 2, 3, 3, 3});
                ++turns;
            }
    EXPECT_EQ(game.CurrentPhase(), Phase::Finished);
    // A column earns 4 for twos, 9 for threes, 25 for the full house and 13 for chance, with the
    // dice total of 13 once more in another cell: 64. Six times that is 384.
    EXPECT_EQ(host.results, std::vector<std::string>{"tie Ann,Bob 384"})
        << "the same dice every turn: a tie of 64 points a column, weighted 1 + 2 + 3";
    ASSERT_EQ(host.recorded.size(), 1u);
    EXPECT_EQ(host.recorded[0][1].Name, "Bob");
    EXPECT_EQ(host.recorded[0][1].Total, 384);
    EXPECT_EQ(host.quits, 1);
    EXPECT_EQ(players.last(), (QVariantList{"Bob (384)", "Ann (384)"}))
        << "the panel shows the final totals";
    EXPECT_FALSE(game.Dice().CanRoll());
    EXPECT_FALSE(game.CanUndo());
}

TEST_F(GameTest, AGameWhoseHighScoresCannotBeWrittenStaysOnTheScreenUntilNewGame) {
    Start({"Ann"});
    // Set before the first turn, but without effect until the game is over and its totals are to
    // be written.
    host.recordError = "Unable to write to FV.INI";
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            PlayTurn(category, column);
    EXPECT_EQ(game.CurrentPhase(), Phase::Finished);
    // A refused write is reported once and ends the sequence there: no question about another game
    // and no quit, so the final cards can still be read.
    EXPECT_EQ(scripted.Count(PlayAgain), 0);
    EXPECT_EQ(scripted.Count("Unable to write to FV.INI"), 1);
    EXPECT_EQ(host.quits, 0);

    // A finished game refuses these three inputs by its phase, so nothing may differ between the
    // readings.
    const std::string finished = State();
    game.Roll();
    game.Enter(Category::Chance, Column::Single);
    game.Hint();
    EXPECT_EQ(State(), finished);

    // No to the same players leads on to the name dialog, which gives the names set here.
    scripted.Answer(false);
    host.names = {"Cid"};
    game.NewGame();
    EXPECT_TRUE(GameGoingOn(game.CurrentPhase()));
    EXPECT_EQ(game.Players().Caption(0), "Cid");
}

// How the program comes to be told to end while the result of a finished
// game stands.
struct EndWhileResultCase {
    const char* name;
    // The window closed, rather than the program told to end.
    bool byClose;
    // Nothing here means the write succeeds; a text is the message of the refusal.
    std::optional<QString> writeError;
};

// GoogleTest finds this function through the type of its argument, so it has to stand in the same
// namespace as the type. Failures then show the case by name.
void PrintTo(const EndWhileResultCase& c, std::ostream* os) {
    *os << c.name;
}

class EndWhileResult : public GameTest, public ::testing::WithParamInterface<EndWhileResultCase> {};

// The totals reach the table while the result still stands, once; what is
// left of the game's end asks nothing, not even about a refused write.
TEST_P(EndWhileResult, RecordsTheGameAtOnceAndAsksNothingMore) {
    const EndWhileResultCase& c = GetParam();
    Start({"Ann", "Cid"});
    host.recordError = c.writeError;
    std::size_t recordedWhileOpen = 0;
    bool mayClose = false;
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            for (int player = 0; player < 2; ++player) {
                // The hook is set just before the very last entry. That entry opens the result
                // dialog from inside PlayTurn, and the hook then runs while the dialog stands.
                if (category == AllCategories.back() && column == AllColumns.back() && player == 1)
                    host.whileOpen = [&] {
                        if (c.byClose)
                            mayClose = game.RequestClose();
                        else
                            game.EndNow();
                        recordedWhileOpen = host.recorded.size();
                    };
                PlayTurn(category, column, {2, 2, 3, 3, 3});
            }

    ASSERT_EQ(host.results.size(), 1u) << "the result was never shown";
    EXPECT_EQ(recordedWhileOpen, 1u);
    // Only a request to close gives an answer, and it must be yes. In the other cases the variable
    // keeps its initial false, so one comparison covers them all.
    EXPECT_EQ(mayClose, c.byClose);
    // Counted again after the dialog has closed: the rest of the game's end must not add a second
    // record.
    ASSERT_EQ(host.recorded.size(), 1u);
    ASSERT_EQ(host.recorded[0].size(), 2u);
    EXPECT_EQ(host.recorded[0][0].Name, "Ann");
    EXPECT_EQ(host.recorded[0][1].Total, 384);
    EXPECT_EQ(scripted.Count(PlayAgain), 0);
    if (c.writeError) {
        EXPECT_EQ(scripted.Count(*c.writeError), 0);
    }
    EXPECT_EQ(host.quits, 0) << "whoever ends the program ends it";

    // Nothing after that records the game again or begins another.
    game.EndNow();
    // Repeated on purpose. The game has been told to end, so it agrees again, and the new game
    // below is refused before it can ask about the players.
    EXPECT_TRUE(game.RequestClose());
    game.NewGame();
    EXPECT_EQ(host.recorded.size(), 1u);
    EXPECT_EQ(scripted.Count(SamePlayers), 0);
}

// The last argument turns the case's name into the test's name, where only letters and digits are
// accepted.
INSTANTIATE_TEST_SUITE_P(Ways, EndWhileResult,
                         ::testing::Values(EndWhileResultCase{"Ended", false, std::nullopt},
                                           EndWhileResultCase{"EndedWithTheWriteRefused", false,
                                                              "Unable to write to FV.INI"},
                                           EndWhileResultCase{"WindowClosed", true, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The session saved while the result stands, its end not yet certain: the
// table has the game then, and the game goes on to its question as ever.
TEST_F(GameTest, RecordingAFinishedGameForTheSessionLetsItGoOnWithoutRecordingAgain) {
    Start({"Ann"});
    scripted.standing[PlayAgain] = false;
    std::size_t recordedWhileOpen = 0;
    // Set for the whole game, since with these turns the first dialog the host opens is the
    // result.
    host.whileOpen = [&] {
        game.RecordFinishedGameNow();
        recordedWhileOpen = host.recorded.size();
    };
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            PlayTurn(category, column);
    ASSERT_EQ(host.results.size(), 1u) << "the result was never shown";
    EXPECT_EQ(recordedWhileOpen, 1u);
    EXPECT_EQ(host.recorded.size(), 1u);
    // Unlike a game told to end, this one asks its question as usual; the standing No then leads
    // to the single quit.
    EXPECT_EQ(scripted.Count(PlayAgain), 1);
    EXPECT_EQ(host.quits, 1);
}

// Outside a finished game's result there is nothing to record: in the middle
// of a game, or after a game recorded already.
class EndWithNothingPending : public GameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndWithNothingPending, RecordsNothing) {
    const bool gameRecorded = GetParam();
    Start({"Ann"});
    scripted.standing[PlayAgain] = false;
    if (gameRecorded) {
        for (Category category : AllCategories)
            for (Column column : AllColumns)
                PlayTurn(category, column);
        ASSERT_EQ(host.recorded.size(), 1u);
    } else {
        PlayTurn(Category::Chance, Column::Single);
    }
    // The number is 1 after a finished game and 0 in the middle of one. Comparing with it covers
    // both moments, as neither may gain a record.
    const std::size_t before = host.recorded.size();
    game.EndNow();
    EXPECT_EQ(host.recorded.size(), before);
    EXPECT_FALSE(game.Allows(Input::Roll)) << "a game told to end takes no more input";
    EXPECT_TRUE(game.RequestClose());
}

INSTANTIATE_TEST_SUITE_P(Moments, EndWithNothingPending, ::testing::Bool(), [](const auto& info) {
    return info.param ? "AfterTheGameWasRecorded" : "DuringAGame";
});

TEST_F(GameTest, NewPlayersCancelledEndsTheProgram) {
    Start({"Ann"});
    scripted.Answer(false);
    // An empty list of names stands for a cancelled dialog. The old players are gone by then, so
    // no game is left to return to.
    host.names = {};
    game.NewGame();
    EXPECT_EQ(game.Players().Count(), 0);
    EXPECT_TRUE(game.PlayerEntryPending());
    EXPECT_EQ(host.quits, 1);
}

// Every input that may reach the game while it stands in a phase that
// forbids it, or while one of its boxes or dialogs is open, is refused with
// nothing changed: no state, no further box.
TEST_F(GameTest, NothingIsTakenWhereThePhaseForbidsItOrWhileABoxIsOpen) {
    // These act on the game directly, so they are called and the effect is looked for. The window
    // commands below are only asked about through Allows.
    const std::vector<std::pair<const char*, std::function<void()>>> inputs = {
        {"roll", [&] { game.Roll(); }},
        {"mark a die", [&] { game.ToggleDie(2); }},
        {"enter", [&] { game.Enter(Category::Aces, Column::Single); }},
        {"undo", [&] { game.Undo(); }},
        {"view a card", [&] { game.ViewCard(1); }},
        {"new game", [&] { game.NewGame(); }},
        {"choose players", [&] { game.ChoosePlayers(); }},
        {"KEEP selected dice", [&] { game.ChooseRollSelected(false); }},
        {"scoring suggestions", [&] { game.ToggleOption(Option::Suggestions); }},
        {"quick roll", [&] { game.ToggleOption(Option::QuickRoll); }},
        {"hint", [&] { game.Hint(); }},
    };
    const std::vector<Input> windowCommands = {Input::HighScores, Input::Statistics, Input::Review,
                                               Input::About,      Input::Help,       Input::Exit};

    // Where the game stands while the inputs arrive: each case sets up a game
    // of two players and arranges for `check` to run at that moment.
    struct Case {
        // An arrangement must open its box or dialog itself and set the hook first, because the
        // moment is over once the opening call returns.
        const char* what;
        std::function<void(std::function<void()> check)> arrange;
    };
    // The cases run one after another in the same game, so their order counts. The first fills
    // Ann's Chance and passes the turn to Bob, who has not rolled, and so the second gets the
    // refusal it waits for.
    const Case cases[] = {
        {"the confirmation of an entry",
         [&](std::function<void()> check) {
             Roll({1, 2, 3, 4, 5});
             WhenAsked(Satisfied, check);
             scripted.Answer(true);
             game.Enter(Category::Chance, Column::Single);
         }},
        {"a refusal's box",
         [&](std::function<void()> check) {
             WhenAsked(NotRolled, check);
             game.Enter(Category::Chance, Column::Single);
         }},
        {"the question about the same players",
         [&](std::function<void()> check) {
             WhenAsked(SamePlayers, check);
             scripted.Answer(true);
             game.NewGame();
         }},
        {"the New Game dialog",
         [&](std::function<void()> check) {
             // No to the same players opens the dialog, and the check runs while the names are
             // being entered. The two names then start the game that the following cases use.
             scripted.Answer(false);
             host.whileOpen = check;
             host.names = {"Cid", "Dee"};
             game.NewGame();
         }},
        {"the Computer Opponents dialog",
         [&](std::function<void()> check) {
             host.whileOpen = check;
             game.ChooseComputerOpponents();
         }},
        {"the high scores",
         [&](std::function<void()> check) {
             host.whileOpen = check;
             game.ShowHighScores();
         }},
        {"the statistics",
         [&](std::function<void()> check) {
             host.whileOpen = check;
             game.ShowStatistics();
         }},
        {"the review",
         [&](std::function<void()> check) {
             host.whileOpen = check;
             game.ShowReview();
         }},
        {"the About box",
         [&](std::function<void()> check) {
             host.whileOpen = check;
             game.ShowAbout();
         }},
        {"the hint",
         [&](std::function<void()> check) {
             Roll({1, 2, 3, 4, 5});
             // Takes the first box whatever it says, since the text of a hint depends on the dice.
             // The hook removes itself before the check, as in WhenAsked.
             boxes.onShown = [&, check](const QString&) {
                 const auto once = std::exchange(boxes.onShown, nullptr);
                 check();
             };
             game.Hint();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigned in place, because the game and the watched boxes keep referring to these
        // objects. A new host knows no players, so its pointer is set again.
        scripted = ScriptedMessageBoxes{};
        host = FakeHost{};
        host.players = &game.Players();
        if (game.Players().Count() == 0)
            Start({"Ann", "Bob"});
        // Shows that the arranged moment came. Without it a box that did not open would let the
        // case pass with nothing tried.
        bool checked = false;
        c.arrange([&] {
            checked = true;
            for (const Input command : windowCommands)
                EXPECT_FALSE(game.Allows(command)) << static_cast<int>(command);
            for (const auto& [name, input] : inputs) {
                SCOPED_TRACE(name);
                // Read anew for each input, so that one input's change is not blamed on the next.
                // The box already open is in the count and cancels out.
                const std::string before = State();
                const std::size_t boxesBefore = scripted.shown.size();
                input();
                EXPECT_EQ(State(), before);
                EXPECT_EQ(scripted.shown.size(), boxesBefore);
            }
        });
        EXPECT_TRUE(checked);
    }
}

TEST_F(GameTest, BetweenThePassesOfARollOnlyMarksCardsAndOptionsAreTaken) {
    Start({"Ann", "Bob"});
    bool checked = false;
    table.betweenPasses = [&](int pass) {
        // Runs once only: marking die 3 in a later pass as well would take the mark off again.
        if (pass != 1)
            return;
        checked = true;
        EXPECT_EQ(game.CurrentPhase(), Phase::Rolling);
        for (const Input input :
             {Input::Roll, Input::Enter, Input::Undo, Input::NewGame, Input::Hint,
              Input::HighScores, Input::Statistics, Input::Review, Input::About, Input::Exit})
            EXPECT_FALSE(game.Allows(input)) << static_cast<int>(input);
        const std::string before = State();
        game.Roll();
        game.Enter(Category::Chance, Column::Single);
        game.NewGame();
        EXPECT_EQ(State(), before);
        game.ToggleDie(3);
        EXPECT_TRUE(table.IsSelected(3)) << "a die marked between passes";
        // The request is refused for the moment but remembered. Once the roll has finished the
        // host is told to quit, which is the one quit counted at the end.
        EXPECT_FALSE(game.RequestClose()) << "the window closes once the roll has ended";
    };
    game.Roll();
    EXPECT_TRUE(checked);
    EXPECT_EQ(game.Dice().RollCount(), 1);
    EXPECT_EQ(host.quits, 1);
}

// The toggle takes only the options that are on or off, and writes the one
// it turned alone; an option of more values stays as it was, unwritten.
TEST_F(GameTest, OnlyAnOnOffOptionTogglesAndIsWrittenAlone) {
    Start({"Ann"});
    for (Option option : AllOptions) {
        SCOPED_TRACE(OptionKey(option));
        host.written.clear();
        const std::string before = State();
        // Compared separately, because State does not include the number and strength of the
        // computers.
        const auto opponents = std::pair(game.ComputerOpponents(), game.ComputerStrength());
        const bool wasOn = game.OptionOn(option);
        game.ToggleOption(option);
        if (OnOffValue(option)) {
            EXPECT_EQ(game.OptionOn(option), !wasOn);
            // One write with one pair in it. An option that was off is stored as 1 and one that
            // was on as 0, and no other option goes along.
            EXPECT_EQ(host.written, (std::vector<OptionValues>{
                                        {{QString::fromUtf8(OptionKey(option)), wasOn ? 0 : 1}}}));
        } else {
            // An option of more than two values reads as off, and toggling it has no effect at
            // all.
            EXPECT_FALSE(wasOn);
            EXPECT_EQ(State(), before);
            EXPECT_EQ(std::pair(game.ComputerOpponents(), game.ComputerStrength()), opponents);
            EXPECT_TRUE(host.written.empty());
        }
    }
}

TEST_F(GameTest, AHiddenDieCannotBeMarked) {
    Start({"Ann"});
    game.ToggleDie(0);
    EXPECT_FALSE(table.IsSelected(0)) << "before the first roll the dice are hidden";
    Roll({1, 2, 3, 4, 5});
    // Another die than before, as the Roll helper marks die 0 itself.
    game.ToggleDie(1);
    EXPECT_TRUE(table.IsSelected(1));
}

TEST_F(GameTest, TheSelectedTabFollowsTheCardAComputerLooksAt) {
    host.stored.computerOpponents = 1;
    Start({"Ann"});
    PlayTurn(Category::Chance, Column::Single);
    ASSERT_EQ(game.CurrentPhase(), Phase::ComputerTurn);
    QSignalSpy selected{&game, &Game::TabSelected};
    game.ViewCard(0); // the person looks at their own card meanwhile

    // The person has just turned to their own card, so the view has to move back. The signal is
    // what carries the tab along when the change does not come from a click.
    game.ViewCard(1, Sender::Computer);

    EXPECT_EQ(game.CardOnView(), 1);
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.last().at(0).toInt(), 1);
}

namespace {

// The moments at which a command of the menu may arrive.
enum class Moment {
    NoGameYet,
    PersonsTurn,
    ComputersTurn,
    BetweenPasses,
    EntryConfirmation,
    ResultDialog,
    FinishedGameOnScreen,
    HintBox,
};

// One moment with its expected answer. The name serves as the test's name, so it has to be a plain
// word.
struct CommandsCase {
    Moment moment;
    const char* name;
    // The commands that open their window at that moment, in the order tried.
    std::vector<std::string> taken;
};

void PrintTo(const CommandsCase& c, std::ostream* os) {
    *os << c.name;
}

// The order matters: the list is compared with the commands in the order in which the test tries
// them.
const std::vector<std::string> EveryCommand = {"opponents", "high scores", "statistics", "review",
                                               "about",     "help",        "exit"};

class GameCommandsTest : public GameTest, public ::testing::WithParamInterface<CommandsCase> {
protected:
    // Runs `check` at the moment, with the game standing where it stands then.
    void At(Moment moment, const std::function<void()>& check) {
        switch (moment) {
        case Moment::NoGameYet:
            check();
            return;
        case Moment::PersonsTurn:
            Start({"Ann", "Bob"});
            check();
            return;
        case Moment::ComputersTurn:
            host.stored.computerOpponents = 1;
            Start({"Ann"});
            PlayTurn(Category::Chance, Column::Single);
            ASSERT_EQ(game.CurrentPhase(), Phase::ComputerTurn);
            check();
            return;
        case Moment::BetweenPasses:
            Start({"Ann", "Bob"});
            // The check is held by reference, which is enough because the passes run inside the
            // Roll below, before this function returns.
            table.betweenPasses = [&](int pass) {
                if (pass == 1)
                    check();
            };
            Roll({1, 2, 3, 4, 5});
            return;
        case Moment::EntryConfirmation:
            Start({"Ann", "Bob"});
            Roll({1, 2, 3, 4, 5});
            WhenAsked(Satisfied, check);
            scripted.Answer(true);
            game.Enter(Category::Chance, Column::Single);
            return;
        case Moment::ResultDialog:
        case Moment::FinishedGameOnScreen:
            Start({"Ann"});
            // Both moments need the refused write: it keeps the finished game on the screen, where
            // it would otherwise go on to ask about another game.
            host.recordError = "Unable to write to FV.INI";
            // The same game serves two moments. The check runs either inside the last entry, while
            // the result stands, or after the loop, when that entry has returned.
            if (moment == Moment::ResultDialog)
                host.whileOpen = check;
            for (Category category : AllCategories)
                for (Column column : AllColumns)
                    PlayTurn(category, column);
            if (moment == Moment::FinishedGameOnScreen)
                check();
            return;
        case Moment::HintBox:
            Start({"Ann"});
            boxes.onShown = [&](const QString&) {
                const auto once = std::exchange(boxes.onShown, nullptr);
                check();
            };
            game.Hint();
            return;
        }
    }
};

} // namespace

// The commands of the menu that open a window of their own go through the
// game like every other input: refused, with nothing shown, where the phase
// forbids them and while a box or dialog is open.
TEST_P(GameCommandsTest, ACommandOpensItsWindowOnlyWhereTheGameTakesIt) {
    const std::vector<std::pair<std::string, std::function<void()>>> commands = {
        {"opponents", [&] { game.ChooseComputerOpponents(); }},
        {"high scores", [&] { game.ShowHighScores(); }},
        {"statistics", [&] { game.ShowStatistics(); }},
        {"review", [&] { game.ShowReview(); }},
        {"about", [&] { game.ShowAbout(); }},
        {"help", [&] { game.ShowHelp(); }},
        {"exit", [&] { game.Exit(); }},
    };
    // The exit command opens a question, and that box is how it is seen to be taken. The standing
    // No keeps the game going and the number of quits at zero.
    scripted.standing[fivaro::testing::QuitText] = false;
    bool checked = false;
    std::vector<std::string> taken;
    At(GetParam().moment, [&] {
        checked = true;
        for (const auto& [name, command] : commands) {
            const std::size_t windowsBefore = host.opened.size();
            const std::size_t boxesBefore = scripted.shown.size();
            command();
            // A command counts as taken if it opened a window at the host or a message box. Both
            // are closed again before the next command is tried.
            if (host.opened.size() > windowsBefore || scripted.shown.size() > boxesBefore)
                taken.push_back(name);
        }
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(taken, GetParam().taken);
    EXPECT_EQ(host.quits, 0) << "the player did not confirm the exit";
}

// The expectations follow the phases. A roll in progress takes options and help but none of the
// other windows, and an open box or dialog blocks everything, whatever the phase.
INSTANTIATE_TEST_SUITE_P(
    Moments, GameCommandsTest,
    ::testing::Values(CommandsCase{Moment::NoGameYet, "NoGameYet", {}},
                      CommandsCase{Moment::PersonsTurn, "PersonsTurn", EveryCommand},
                      CommandsCase{Moment::ComputersTurn, "ComputersTurn", EveryCommand},
                      // A roll's passes run inside the handler of the Roll button.
                      CommandsCase{Moment::BetweenPasses, "BetweenPasses", {"opponents", "help"}},
                      CommandsCase{Moment::EntryConfirmation, "EntryConfirmation", {}},
                      CommandsCase{Moment::ResultDialog, "ResultDialog", {}},
                      CommandsCase{Moment::FinishedGameOnScreen, "FinishedGameOnScreen",
                                   EveryCommand},
                      CommandsCase{Moment::HintBox, "HintBox", {}}),
    [](const ::testing::TestParamInfo<CommandsCase>& info) { return info.param.name; });

TEST_F(GameTest, TheComputersChosenDuringAGameJoinTheNextOneWithTheSamePeople) {
    struct Case {
        const char* what;
        std::int16_t before;
        int chosen;
        QStringList next;
    };
    // The first number is in force when the first game starts and the second is chosen while it
    // runs. Two people leave six of the eight seats, so a choice of seven seats six computers.
    const Case cases[] = {
        {"one more", 0, 1, {"Ann", "Bob", "Computer"}},
        {"none any more", 2, 0, {"Ann", "Bob"}},
        {"as many as before", 1, 1, {"Ann", "Bob", "Computer"}},
        {"as many as the seats left",
         0,
         7,
         {"Ann", "Bob", "Computer", "Computer 2", "Computer 3", "Computer 4", "Computer 5",
          "Computer 6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A game of its own for each case, since choosing players works only where no game has
        // begun. The host must then be pointed at the new game's players.
        Game fresh{table, faces, boxes, dialogs, host};
        host.players = &fresh.Players();
        host.stored.computerOpponents = c.before;
        host.names = {"Ann", "Bob"};
        fresh.ChoosePlayers();
        // Chosen in the middle of a game, so the seats stay as they are until the new game below.
        // Its yes keeps the people and takes the new number of computers.
        fresh.SetComputerOpponents(c.chosen, Strength::Easy);

        scripted.Answer(true); // the same players
        fresh.NewGame();

        QStringList next;
        for (int i = 0; i < fresh.Players().Count(); ++i) {
            next << fresh.Players().Caption(i);
            EXPECT_EQ(fresh.Players().IsComputer(i), i >= 2) << i;
        }
        EXPECT_EQ(next, c.next);
        EXPECT_EQ(fresh.CurrentPlayer(), 0);
    }
}

namespace {

TEST_F(GameTest, TheLogIsToldEveryActionAsItIsMadeAndTheLastEntryWithTheTotals) {
    RecordingLog log;
    // Has to come before Start, or the line about the beginning would be missed.
    game.SetLog(log);
    host.stored.computerOpponents = 1;
    host.stored.computerStrength = 0;
    Start({"Ann"});
    // The first roll of a turn rolls every die, the second the dice marked.
    table.Select({1, 3});
    game.Roll();
    const DiceFaces first = table.faces;
    table.Select({1, 3});
    game.Roll();
    const DiceFaces second = table.faces;
    // Dice 0, 2 and 4 were not marked and must show the faces of the first roll.
    EXPECT_EQ((std::array{second[0], second[2], second[4]}),
              (std::array{first[0], first[2], first[4]}));
    game.ToggleOption(Option::QuickRoll);
    table.faces = {6, 6, 6, 2, 1};
    // The first entry is taken back and must leave no line. The second is confirmed, so the log
    // ends with a single entry: three sixes in the single column, 18.
    scripted.Answer(false);
    game.Enter(Category::Sixes, Column::Single);
    scripted.Answer(true);
    game.Enter(Category::Sixes, Column::Single);
    const auto shown = [](const DiceFaces& dice) {
        std::string text;
        for (int face : dice)
            text += " " + std::to_string(face);
        return text;
    };
    EXPECT_EQ(log.told, (std::vector<std::string>{
                            "began Ann Computer/0",
                            "roll 0 xxxxx" + shown(first),
                            "roll 0 .x.x." + shown(second),
                            "options quick",
                            "entry 0 6/1 66621 18",
                        }));

    // The last entry of the game comes with every seat's total: the other
    // cells are filled with nothing.
    for (int seat = 0; seat < 2; ++seat)
        for (Category category : AllCategories)
            for (Column column : AllColumns)
                if (Card(seat).IsEmpty(category, column))
                    game.Players().Card(seat).Score(category, column) = 0;
    // The one open cell left in the game, so the computer's entry there is the last of all.
    game.Players().Card(1).Score(Category::Chance, Column::Triple) = EmptyCell;
    log.told.clear();
    // The computer plays its own turn here as a person would, through the game.
    ASSERT_EQ(game.CurrentPlayer(), 1);
    table.faces = {1, 1, 1, 1, 2};
    game.Roll(Sender::Computer);
    table.faces = {1, 1, 1, 1, 2};
    // Meant for the question about another game, as a computer's entry is not put up for
    // confirmation.
    scripted.Answer(false);
    game.Enter(Category::Chance, Column::Triple, Sender::Computer);
    ASSERT_EQ(log.told.size(), 2u);
    // The dice add up to 6, which the triple column turns into 18. Ann has 18 from her sixes, so
    // both totals are the same.
    EXPECT_EQ(log.told[1], "entry 1 13/3 11112 6 final 18 final 18");
}

TEST_F(GameTest, AnUndoIsToldAndLetsTheGameBeGivenUpForOneCutShort) {
    RecordingLog log;
    game.SetLog(log);
    QSignalSpy offered(&game, &Game::ContinueAvailableChanged);
    Start({"Ann"});
    // An empty game is enough, since only its presence is asked about here.
    log.cutShort = ContinuedGame{};
    PlayTurn(Category::Chance, Column::Single);
    EXPECT_FALSE(game.CanContinueGame()) << "an entry stands";
    EXPECT_FALSE(offered.last().at(0).toBool());
    // With its one entry taken back the game has nothing to lose, so it may be given up for the
    // other, and the signal offers that again.
    game.Undo();
    EXPECT_EQ(log.told.back(), "undo 0");
    EXPECT_TRUE(game.CanContinueGame());
    EXPECT_TRUE(offered.last().at(0).toBool());
}

TEST_F(GameTest, ContinueTakesUpTheGameCutShortAtTheStartOfItsTurnWithItsOptions) {
    RecordingLog log;
    game.SetLog(log);
    // Another game is already under way, with a roll but no entry. That much may be dropped when
    // the cut-short game is taken up.
    Start({"Zed"});
    Roll({6, 6, 6, 6, 6});

    ContinuedGame cut;
    cut.seats = {{"Ann", std::nullopt}, {"Computer", Strength::Medium}, {"Bob", std::nullopt}};
    // One card for each seat, in the same order, as the cards are matched to the seats by
    // position.
    for (const LoggedSeat& seat : cut.seats)
        cut.cards.push_back(NewPlayerCard(seat.name.toStdString()));
    cut.cards[0].Score(Category::Fives, Column::Double) = 15;
    cut.cards[1].Score(Category::Chance, Column::Single) = 22;
    cut.current = 2;
    cut.options.quickRoll = true;
    cut.options.selection = ModeChecked::KeepSelected;
    // A copy goes to the log, because the original is needed for the comparisons and is offered
    // once more at the end.
    log.cutShort = cut;

    host.written.clear();
    game.ContinueGame();
    EXPECT_EQ(log.continues, 1);
    ASSERT_EQ(game.Players().Count(), 3);
    for (int seat = 0; seat < 3; ++seat) {
        SCOPED_TRACE(seat);
        // The prepared cards hold bare scores. The totals are worked out on a copy, since the game
        // is expected to have done so for its own: 15 in the double column gives Ann 30.
        TPlayerScores expected = cut.cards[static_cast<std::size_t>(seat)];
        ComputeTotals(expected);
        EXPECT_EQ(Card(seat), expected);
    }
    EXPECT_FALSE(game.Players().IsComputer(0));
    EXPECT_TRUE(game.Players().IsComputer(1));
    EXPECT_EQ(game.Players().Caption(0).toStdString(), "Ann (30)");
    EXPECT_EQ(game.Players().Caption(2).toStdString(), "Bob");
    EXPECT_EQ(game.CurrentPlayer(), 2);
    EXPECT_EQ(game.CardOnView(), 2);
    EXPECT_EQ(game.CurrentPhase(), Phase::Turn);
    EXPECT_EQ(game.Dice().RollCount(), 0);
    EXPECT_FALSE(table.shown);
    EXPECT_TRUE(game.QuickRoll());
    EXPECT_EQ(game.CheckedMode(), ModeChecked::KeepSelected);
    EXPECT_EQ(host.written.size(), 1u) << "the options in force are stored";
    // The log has given its game away and has no other to offer.
    EXPECT_FALSE(game.CanContinueGame());

    // Nothing to take up, or an entry standing: the game stays as it is.
    const std::string before = State();
    game.ContinueGame();
    // A game is on offer again, so the entry played next is the one thing that stands in the way.
    log.cutShort = cut;
    PlayTurn(Category::Aces, Column::Single);
    const std::string played = State();
    game.ContinueGame();
    EXPECT_EQ(State(), played) << "an entry stands";
    // Still one, although ContinueGame was called three times: the log is not asked for its game
    // when there is none or when an entry stands.
    EXPECT_EQ(log.continues, 1);
    EXPECT_NE(before, played);
}

} // namespace

// Thousands of random player actions through the real main window, each seeded
// case replayable from its seed. After every action the window must show what
// the game's model holds (TfrmFivaro::CurrentGame()), and both must agree with
// a scorecard the test keeps for every player from the rules' words alone
// (OracleCard): fed with the faces the dice show and the cell each entry
// chose, it judges every entry, mark, total and caption, and never asks the
// game's own rules. Besides the cards the test remembers only what it saw
// before the action, the card an undo must bring back, the dice a computer
// player has marked to roll again and the settings file as it last read it.
//
// Some runs have computer players join the people. The test takes their steps
// itself, one action at a time; what a computer chooses is its own affair, so
// each step is judged for being allowed and for what it scores.

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <array>
#include <deque>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/HelpViewer.h"
#include "base/Bidi.h"
#include "expert/ComputerPlayers.h"
#include "game/ComputerTurns.h"
#include "game/Game.h"
#include "game/Hint.h"
#include "game/Tie.h"
#include "game/Winner.h"
#include "rules/CategoryScoring.h"
#include "rules/RollRules.h"
#include "scorecard/ScorecardPanel.h"
#include "storage/HighScoreTable.h"
#include "tests/support/GameGoingOn.h"
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/OracleCard.h"
#include "tests/support/RandomChoice.h"
#include "tests/support/RandomMessageBoxes.h"
#include "tests/support/RandomModalRunner.h"
#include "tests/support/StoredSettings.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

using Kind = RandomMessageBoxes::Kind;
using Boxes = std::vector<std::pair<Kind, QString>>;

constexpr int CellCount = CategoryCount * ColumnCount;
constexpr int TableRows = 10;
constexpr int DefaultActions = 2500;
// A run with computer players, shorter so that the randomised play as a whole
// takes about as long as before they came.
constexpr int ComputerActions = 1200;
// An ending case plays until its answer has closed the window, at most this long.
constexpr int EndingActions = 4000;

// FIVARO_PLAY_SEED replays a seed, FIVARO_PLAY_ACTIONS stops after that many
// actions (the one that failed), FIVARO_PLAY_TRACE=1 prints every step.
struct Replay {
    std::optional<std::uint32_t> seed;
    std::optional<int> actions;
    bool trace = false;
};

Replay FromEnvironment() {
    Replay replay;
    bool ok = false;
    const auto seed = qEnvironmentVariable("FIVARO_PLAY_SEED").toUInt(&ok);
    if (ok)
        replay.seed = seed;
    const auto actions = qEnvironmentVariable("FIVARO_PLAY_ACTIONS").toInt(&ok);
    if (ok && actions > 0)
        replay.actions = actions;
    replay.trace = qEnvironmentVariable("FIVARO_PLAY_TRACE") == "1";
    return replay;
}

// The key lines of one section of the settings file, raw values trimmed.
std::vector<std::pair<QString, QString>> SectionKeys(const QByteArray& file,
                                                     const QString& section) {
    std::vector<std::pair<QString, QString>> keys;
    bool inside = false;
    for (const QByteArray& line : file.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith('[') && text.contains(']')) {
            inside = text.mid(1, text.indexOf(']') - 1)
                         .trimmed()
                         .compare(section, Qt::CaseInsensitive) == 0;
        } else if (inside && text.indexOf('=') > 0 && !text.startsWith(';') &&
                   !text.startsWith('#')) {
            keys.emplace_back(text.left(text.indexOf('=')).trimmed(),
                              text.mid(text.indexOf('=') + 1).trimmed());
        }
    }
    return keys;
}

std::optional<QString> KeyValue(const std::vector<std::pair<QString, QString>>& keys,
                                const QString& key) {
    for (const auto& [name, value] : keys)
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

QString Number(int value) {
    return QString::number(value);
}

std::string Quoted(const QString& text) {
    const QString shown = text.size() > 60 ? text.left(57) + "..." : text;
    return "\"" + shown.toStdString() + "\"";
}

std::string Quoted(const std::string& text) {
    return Quoted(QString::fromStdString(text));
}

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::Information:
        return "Information";
    case Kind::Error:
        return "Error";
    case Kind::Confirm:
        return "Confirm";
    case Kind::AskInformation:
        return "AskInformation";
    case Kind::Hint:
        return "Hint";
    }
    return "?";
}

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// The cells in card order, three columns a category, as the panel lists them.
Category CellCategory(int cell) {
    return AllCategories[Index(cell / ColumnCount)];
}
Column CellColumn(int cell) {
    return AllColumns[Index(cell % ColumnCount)];
}

// The oracle's row and column of a cell of the game's.
int RowOf(Category category) {
    return static_cast<int>(category) - 1;
}
int ColumnOf(Column column) {
    return static_cast<int>(column) - 1;
}

// The rows' captions as the card shows them, top to bottom.
const QStringList CategoryCaptions{"Aces",       "Twos",           "Threes",         "Fours",
                                   "Fives",      "Sixes",          "3 of a kind",    "4 of a kind",
                                   "Full house", "Small Straight", "Large Straight", "Fivaro!",
                                   "Chance"};

// "Fv3": the grid's name of a cell.
std::string CellName(int row, int column) {
    return (CellWords[row] + Number(column + 1)).toStdString();
}

// A tab's caption once the player's turn has ended: the name with the card's
// total, a name that could reorder the total isolated.
QString CaptionWithTotal(const OracleCard& card) {
    return IsolatedName(QString::fromStdString(card.Name())) + " (" +
           Number(card.Totals().grandTotal) + ")";
}

// Whether a die gets a new face in a roll: every die on a turn's first roll,
// then a marked die under ROLL selected dice, an unmarked one under KEEP.
bool RollsAgain(bool marked, bool rollSelected, int rollsMade) {
    return rollsMade == 0 || marked == rollSelected;
}

// The box that refuses a press of Roll, if any: from the second roll on, a
// roll that would give no die a new face.
std::optional<QString> RollRefusalText(bool rollSelected, int rollsMade, int marked) {
    if (rollsMade == 0)
        return std::nullopt;
    if (rollSelected && marked == 0)
        return NoDiceSelectedText;
    if (!rollSelected && marked == DiceCount)
        return AllDiceSelectedText;
    return std::nullopt;
}

// The box that refuses a double click on a cell, if any, in the order the
// checks are made: one's own card, a roll made, the cell open.
std::optional<QString> EntryRefusalText(bool ownCard, int rollsMade, bool open) {
    if (!ownCard)
        return NotYourCardText;
    if (rollsMade == 0)
        return NotRolledText;
    if (!open)
        return AlreadyScoredText;
    return std::nullopt;
}

// One row of the high-score table as the settings file holds it.
struct TableRow {
    std::string name;
    std::int16_t score = 0;
    QString date;
    bool fresh = false; // entered by the game just ended, so dated today
};

const TableRow EmptyRow{" --- ", 0, " --- ", false};

// The options and the high-score table as the settings file holds them; the
// table has no keys at all until a game has ended, and again after a clear.
struct FileState {
    bool keepSelected = false;
    bool suggestions = false;
    bool quickRoll = false;
    int computerOpponents = 0;
    Strength computerStrength = Strength::Expert;
    std::optional<std::vector<TableRow>> table;
};

// The computer opponents that join the next new players, and their strength.
struct Opponents {
    int count = 0;
    Strength strength = Strength::Expert;
    bool operator==(const Opponents&) const = default;
};

// "2 computers of strength 0", the strength as the settings file stores it.
std::string Described(const Opponents& opponents) {
    return std::to_string(opponents.count) + " computer(s) of strength " +
           std::to_string(static_cast<int>(opponents.strength));
}

// The game's model, read through the window's CurrentGame(), and the window as
// the player sees it, at one moment.
struct Observed {
    bool hidden = false;

    Phase phase = Phase::NoGame;
    bool running = false;
    int current = -1;
    int onView = 0;
    std::vector<TPlayerScores> cards;
    QStringList captions;
    std::vector<bool> computers; // which players are computers
    Opponents opponents;
    bool stepPending = false; // a computer's step waits for its moment
    int rollCount = 0;
    bool canRoll = false;
    int buttonRoll = 0;
    bool rollSelected = true;
    int rollSteps = 0;
    bool canUndo = false;
    DiceFaces modelFaces{};
    // The die controls, which hold the faces and the marks.
    DiceFaces faces{};
    std::array<bool, DiceCount> marks{}, diceHidden{};

    int tabs = 0;
    int tabOnView = -1;
    QStringList tabTexts;
    std::vector<const TPlayerScores*> tabCards;
    QString currentLabel, nextLabel;
    bool nextUpShown = false;
    bool rollEnabled = false;
    QString rollText;
    bool undo = false, rollMode = false, keepMode = false, quickRoll = false, suggestions = false;
    std::array<QColor, CategoryCount> categoryColours{};
    std::array<QString, CellCount> cellTexts;
    std::array<QColor, CellCount> cellColours{};
    std::vector<QString> totals;
};

// What the model, the window and the settings file must hold after an action:
// the state before it, changed as the rules and the answers given make the
// action change it.
struct Expected {
    std::vector<OracleCard> cards; // the oracle's: the model's cards and the grid must agree
    QStringList captions;
    std::vector<bool> computers;
    Opponents opponents;
    bool running = false;
    int current = -1;
    int onView = 0;
    int rollCount = 0;
    bool canUndo = false;
    bool diceShown = false;
    std::optional<DiceFaces> faces; // unless a roll or loaded dice may have changed them
    std::array<bool, DiceCount> marks{};
    bool rollSelected = true;
    bool quickRoll = false;
    bool suggestions = false;
    FileState file;

    Boxes boxes;              // the boxes the main window itself should have shown, in order
    bool helpMayFail = false; // Help > Contents: its error box, if no help file is found
    bool suggestionsExact = false;
    bool suggestionsCleared = false;
};

// An accepted entry, with the model's state just before it: what an undo must
// bring back.
struct EntryRecord {
    int player = 0;
    OracleCard card;
    int rollCount = 0;
    QString caption;
};

enum class Act {
    Roll,
    ClickDie,
    DoubleClick,
    SelectTab,
    Undo,
    RollMode,
    KeepMode,
    QuickRoll,
    Suggestions,
    NewGame,
    HighScores,
    Exit,
    About,
    Contents,
    BlockSettings, // not a player's action: the settings file becomes unwritable, or writable again
    // Only in the runs with computer players:
    ComputerStep, // not a player's action: the computer's next step, taken at once
    Opponents,
    Hint
};

// Chaos: any action at all. Play: mostly what finishes a game. Loaded: play
// with the dice set after the roll, the same faces for the same cell on every
// card, so that the players of a game tie, later games tie with the table's
// rows, and five alike come often enough for the bonus Fivaros.
enum class Regime { Chaos, Play, Loaded };

// A computer's entry as the game reports it.
struct ComputerEntry {
    int player = 0;
    Category category = Category::Aces;
    Column column = Column::Single;
    int score = 0;
};

struct LoadedEntry {
    int cell = 0;
    DiceFaces faces{};
};

// The computers' steps come when the test takes them: their timer, whose
// moment a slow run could reach within an action, is held back. It is known
// when it first fires, as the timer whose timeout takes the computers' step.
class HeldComputerSteps : public QObject {
public:
    explicit HeldComputerSteps(ComputerTurns& computers) : computers_(computers) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~HeldComputerSteps() override { QCoreApplication::instance()->removeEventFilter(this); }
    HeldComputerSteps(const HeldComputerSteps&) = delete;
    HeldComputerSteps& operator=(const HeldComputerSteps&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Timer)
            return false;
        if (!timer_) {
            // Only in a computer's turn is its timer running.
            auto* timer = computers_.Pending() ? qobject_cast<QTimer*>(watched) : nullptr;
            if (!timer || !TakesTheStep(*timer))
                return false;
            timer_ = timer;
        }
        return watched == timer_;
    }

private:
    // Asking disconnects the step, so it is connected again at once.
    bool TakesTheStep(QTimer& timer) {
        if (!QObject::disconnect(&timer, &QTimer::timeout, &computers_, &ComputerTurns::StepNow))
            return false;
        QObject::connect(&timer, &QTimer::timeout, &computers_, &ComputerTurns::StepNow);
        return true;
    }

    ComputerTurns& computers_;
    const QTimer* timer_ = nullptr;
};

class RandomPlayer : public MainWindowTest {
protected:
    struct Plan {
        std::uint32_t seed = 0;
        int actions = DefaultActions;
        // The question whose ending answer may be given (after `warmUp`
        // actions); empty for a run that must keep its window.
        QString ending;
        int warmUp = 0;
        // Computer players join the people, from the start and as chosen later.
        bool computers = false;
    };

    // Plays the run and reports the first action after which something is wrong.
    void Play(const Plan& plan) {
        plan_ = plan;
        const Replay replay = FromEnvironment();
        if (replay.seed)
            plan_.seed = *replay.seed;
        if (replay.actions)
            plan_.actions = *replay.actions;
        tracing_ = replay.trace;
        shortened_ = replay.actions.has_value();
        random_.emplace(plan_.seed * 2654435761u + 12345u);
        MakeLoadedPlan();
        boxes_.emplace(*random_);
        runner_.emplace(*random_, *boxes_);
        SCOPED_TRACE("replay with: " + ReplayCommand(std::nullopt));

        boxes_->onShown = [this](const RandomMessageBoxes::Shown& box) {
            if (!box.inDialog && box.text == SatisfiedText && pendingCell_)
                atQuestion_ = AtQuestion{panel_->Cells()[Index(*pendingCell_)]->text(),
                                         Die(1).isHidden(), panel_->Totals().GrandTotal->text()};
            const bool question = box.kind == Kind::Confirm || box.kind == Kind::AskInformation;
            Trace(QString("    %1box %2 %3%4")
                      .arg(box.inDialog ? "dialog " : "", KindName(box.kind),
                           QString::fromStdString(Quoted(box.text)),
                           question ? (box.yes ? " -> Yes" : " -> No") : ""));
        };
        runner_->trace = [this](const QString& line) { Trace(line); };
        runner_->onHighScores = [this](QDialog& dialog) { CheckHighScoresDialog(dialog); };
        runner_->onOpponents = [this](QDialog& dialog) { CheckOpponentsDialog(dialog); };
        runner_->writeRefusal = [this]() -> std::optional<QString> {
            if (blocked_)
                return WriteRefusal();
            return std::nullopt;
        };
        boxes_->SetYesChance(ClearQuestion, 0.4);
        SetRegime(Regime::Chaos);
        if (!plan_.ending.isEmpty() && plan_.warmUp == 0)
            AllowEnding();

        if (plan_.computers)
            WriteStartingOpponents();
        Start();
        if (!HasFailure() && problems_.empty())
            for (action_ = 1; action_ <= plan_.actions && !closed_; ++action_) {
                NextRegime();
                Perform(regime_ == Regime::Chaos ? ChooseChaos() : ChoosePlay());
                if (HasFailure() || !problems_.empty())
                    break;
            }
        if (HasFailure() || !problems_.empty()) {
            Report();
            return;
        }
        if (tracing_)
            std::cerr << "seed " << plan_.seed << ": " << action_ - 1 << " actions, " << entries_
                      << " entries (" << computerEntries_ << " by computers), " << bonusFivaros_
                      << " bonus Fivaros, " << gamesCompleted_ << " games completed ("
                      << gamesWithComputers_ << " with computers), " << ties_ << " tied\n";
        RecordProperty("seed", static_cast<int>(plan_.seed));
        RecordProperty("games", gamesCompleted_);
    }

    int GamesCompleted() const { return gamesCompleted_; }
    int GamesWithComputers() const { return gamesWithComputers_; }
    int ActionsDone() const { return action_ - 1; }
    bool Shortened() const { return shortened_; }
    bool Closed() const { return closed_; }
    int DialogRuns() const { return runner_->runs; }
    std::string Replayed() const { return ReplayCommand(std::nullopt); }

    // The window holds on to the doubles, which go before the fixture's members.
    void TearDown() override {
        heldSteps_.reset();
        window.reset();
    }

private:
    const Game& Model() const { return window->CurrentGame(); }
    int Players() const { return Model().Players().Count(); }
    int People() const {
        int people = 0;
        for (int p = 0; p < Players(); ++p)
            people += Model().Players().IsComputer(p) ? 0 : 1;
        return people;
    }
    bool ComputersTurnNow() const {
        return GameGoingOn(Model().CurrentPhase()) &&
               Model().Players().IsComputer(Model().CurrentPlayer());
    }
    static bool ComputersTurn(const Observed& seen) {
        return seen.running && seen.current >= 0 &&
               seen.current < static_cast<int>(seen.computers.size()) &&
               seen.computers[Index(seen.current)];
    }

    // ---- running ----

    std::string ReplayCommand(std::optional<int> actions) const {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::ostringstream command;
        command << "FIVARO_PLAY_SEED=" << plan_.seed;
        if (actions)
            command << " FIVARO_PLAY_ACTIONS=" << *actions;
        command << " FIVARO_PLAY_TRACE=1 QT_QPA_PLATFORM=offscreen '"
                << QCoreApplication::applicationFilePath().toStdString() << "' --gtest_filter='"
                << test->test_suite_name() << "." << test->name() << "'";
        return command.str();
    }

    void Trace(const QString& line) {
        if (tracing_)
            std::cerr << line.toStdString() << '\n';
        trace_.push_back(line);
        if (trace_.size() > 80)
            trace_.pop_front();
    }

    void Problem(const std::string& text) { problems_.push_back(text); }

    void Report() {
        std::ostringstream report;
        report << "random play went wrong at action " << action_ << " of " << plan_.actions
               << " (seed " << plan_.seed << ")\n";
        for (const std::string& problem : problems_)
            report << "  - " << problem << '\n';
        report << "the last steps:\n";
        for (const QString& line : trace_)
            report << "  " << line.toStdString() << '\n';
        report << "replay with: " << ReplayCommand(action_);
        ADD_FAILURE() << report.str();
    }

    // The computer opponents the run begins with, written as Options >
    // Computer Opponents stores them; now and then without a strength, which
    // plays Expert.
    void WriteStartingOpponents() {
        const int count = random_->Between(1, 3);
        const int strength = random_->Below(4);
        QByteArray text = "[Options]\r\nComputerOpponents=" + QByteArray::number(count) + "\r\n";
        if (strength < 3)
            text += "ComputerStrength=" + QByteArray::number(strength) + "\r\n";
        WriteSettings(text);
        checkedFile_ = SettingsText();
        if (const std::optional<FileState> read = ReadFile(checkedFile_))
            file_ = *read;
        Trace(QString("-- %1 computer opponent(s), strength %2")
                  .arg(count)
                  .arg(strength < 3 ? Number(strength) : "not stored"));
    }

    void Start() {
        window = std::make_unique<TfrmFivaro>(FivaroServices{
            *boxes_, *runner_, SettingsFile(SettingsPath()), FaceGenerator(plan_.seed)});
        // The computers' timer runs only in their turns, which the other runs never have.
        if (plan_.computers)
            heldSteps_.emplace(window->Computers());
        panel_ = &Find<ScorecardPanel>("pnlScoreCard");
        QObject::connect(window.get(), &TfrmFivaro::PassRolled, window.get(),
                         [this](int pass) { BetweenPasses(pass); });
        QObject::connect(&Model(), &Game::ComputerEntered, window.get(),
                         [this](int player, Category category, Column column, int score) {
                             computerEntry_ = ComputerEntry{player, category, column, score};
                         });
        window->show();
        Trace(QString("#0 start, seed %1").arg(plan_.seed));

        action_ = 0;
        Begin();
        // Until the first roll the table shows no dice, and none is marked.
        expected_.diceShown = false;
        expected_.marks.fill(false);
        window->FormActivate();
        // The showing of the window asked for the start-up sequence as well;
        // it must find the players entered and do nothing.
        QCoreApplication::processEvents();
        if (runner_->runs != 1)
            Problem("the start-up opened " + std::to_string(runner_->runs) + " dialogs, not 1");
        NewPlayers();
        Finish();
    }

    void Begin() {
        boxes_->shown.clear();
        runner_->Clear();
        opponentsShown_ = false;
        before_ = closed_ ? Observed{} : Observe();
        expected_ = Unchanged(before_);
        SeatPlayers();
    }

    // The opponents the next new players get: as the file holds them when the
    // New Game dialog opens, none where it cannot be read.
    Opponents OpponentsRead() const {
        return blocked_ ? Opponents{} : Opponents{file_.computerOpponents, file_.computerStrength};
    }

    // The New Game dialog leaves a seat to every computer opponent. Games to
    // be finished have few players; with computers, fewer people.
    void SeatPlayers() {
        const int opponents = OpponentsRead().count;
        runner_->seats = MostPlayers - opponents;
        runner_->maxPlayers =
            regime_ == Regime::Chaos ? MostPlayers : std::clamp(4 - opponents, 1, 3);
    }

    // What an action that changes nothing leaves; each action changes it as it should.
    Expected Unchanged(const Observed& before) const {
        Expected expected;
        expected.cards = cards_;
        expected.captions = before.captions;
        expected.computers = before.computers;
        expected.opponents = before.opponents;
        expected.running = before.running;
        expected.current = before.current;
        expected.onView = before.onView;
        expected.rollCount = before.rollCount;
        expected.canUndo = before.canUndo;
        expected.diceShown = !before.diceHidden[0];
        expected.faces = before.faces;
        expected.marks = before.marks;
        expected.rollSelected = before.rollSelected;
        expected.quickRoll = before.quickRoll;
        expected.suggestions = before.suggestions;
        expected.file = file_;
        return expected;
    }

    void Finish() {
        if (!HasFailure())
            Check();
        cards_ = expected_.cards;
    }

    void SetRegime(Regime regime) {
        regime_ = regime;
        regimeActions_ = 0;
        regimeGames_ = gamesCompleted_;
        loadedGameStarted_ = false;
        if (regime != Regime::Chaos) {
            regimeLength_ = random_->Between(900, 1500);
            boxes_->SetYesChance(SatisfiedText, 0.92);
            boxes_->SetYesChance(SamePlayersText, 0.3);
            runner_->quitChance = 0.02;
        } else {
            regimeLength_ = random_->Between(80, 250);
            boxes_->SetYesChance(SatisfiedText, 0.5);
            boxes_->SetYesChance(SamePlayersText, 0.5);
            runner_->quitChance = 0.06;
        }
        if (plan_.ending == QuitGameText && action_ > plan_.warmUp)
            runner_->quitChance = 0.3;
        Trace(regime == Regime::Chaos  ? "-- random actions"
              : regime == Regime::Play ? "-- playing games to their end"
                                       : "-- playing a game with loaded dice");
    }

    void AllowEnding() {
        boxes_->AllowEnding(plan_.ending, true);
        if (plan_.ending == QuitGameText) {
            boxes_->SetYesChance(QuitGameText, 0.5);
            runner_->quitChance = 0.3;
        } else if (plan_.ending == PlayAgainText) {
            boxes_->SetYesChance(PlayAgainText, 0.4);
        }
        Trace("-- the ending answer to " + QString::fromStdString(Quoted(plan_.ending)) +
              " may now be given");
    }

    void NextRegime() {
        if (!plan_.ending.isEmpty() && action_ == plan_.warmUp + 1 && plan_.warmUp > 0)
            AllowEnding();
        ++regimeActions_;
        if (plan_.ending == PlayAgainText) {
            if (regime_ != Regime::Play)
                SetRegime(Regime::Play);
            return;
        }
        if (regime_ == Regime::Chaos && regimeActions_ > regimeLength_) {
            loadedNext_ = !loadedNext_;
            SetRegime(loadedNext_ ? Regime::Loaded : Regime::Play);
        } else if (regime_ != Regime::Chaos &&
                   (gamesCompleted_ > regimeGames_ || regimeActions_ > regimeLength_)) {
            SetRegime(Regime::Chaos);
        }
    }

    // ---- choosing ----

    struct Choice {
        Act act;
        int target = 0; // the die, cell or tab
        // Faces the dice are set to before a double click.
        std::optional<DiceFaces> load{};
    };

    // The cells in a random order, each with the faces it is entered with:
    // often five alike, often faces that suit the category, else any. The
    // upper section of one column lands exactly on the bonus threshold, three
    // of each face, and that of another one point short of it.
    void MakeLoadedPlan() {
        const int atThreshold = random_->Below(ColumnCount);
        const int oneShort = (atThreshold + 1 + random_->Below(ColumnCount - 1)) % ColumnCount;
        std::vector<int> cells(CellCount);
        for (int cell = 0; cell < CellCount; ++cell)
            cells[Index(cell)] = cell;
        for (int i = CellCount - 1; i > 0; --i)
            std::swap(cells[Index(i)], cells[Index(random_->Below(i + 1))]);
        // The "Fivaro!" cells early, so that most five alike come after them.
        const int fivaros = (static_cast<int>(Category::Fivaro) - 1) * ColumnCount;
        for (int column = 0; column < ColumnCount; ++column) {
            const auto at = std::find(cells.begin(), cells.end(), fivaros + column);
            std::iter_swap(at, cells.begin() + random_->Below(12));
        }
        loadedPlan_.clear();
        for (int cell : cells) {
            const Category category = CellCategory(cell);
            const int column = ColumnOf(CellColumn(cell));
            if (RowOf(category) < OracleUpperRows &&
                (column == atThreshold || column == oneShort)) {
                const int face = static_cast<int>(category);
                const int other = face % 6 + 1;
                DiceFaces faces{face, face, face, other, other};
                if (column == oneShort && category == Category::Aces)
                    faces[2] = other;
                loadedPlan_.push_back({cell, faces});
                continue;
            }
            const int face = random_->Between(1, 6);
            DiceFaces faces{};
            for (int& f : faces)
                f = random_->Between(1, 6);
            switch (random_->Weighted({3, 4, 3})) {
            case 0:
                faces.fill(face);
                break;
            case 1:
                if (static_cast<int>(category) <= static_cast<int>(Category::Sixes))
                    faces = {static_cast<int>(category), static_cast<int>(category),
                             static_cast<int>(category), faces[3], faces[4]};
                else if (category == Category::FullHouse)
                    faces = {face, face, face % 6 + 1, face, face % 6 + 1};
                else if (category == Category::SmallStraight)
                    faces = {4, 2, 3, 1, faces[4]};
                else if (category == Category::LargeStraight)
                    faces = {2, 3, 4, 5, random_->Chance(0.5) ? 1 : 6};
                else if (category == Category::Fivaro)
                    faces.fill(face);
                else
                    faces = {face, faces[1], face, face, faces[4]};
                break;
            default:
                break;
            }
            loadedPlan_.push_back({cell, faces});
        }
    }

    // The next cell the loaded plan enters on the current player's card.
    std::optional<LoadedEntry> NextLoadedEntry() const {
        const TPlayerScores& card = Model().Players().Card(Model().CurrentPlayer());
        for (const LoadedEntry& entry : loadedPlan_)
            if (card.IsEmpty(CellCategory(entry.cell), CellColumn(entry.cell)))
                return entry;
        return std::nullopt;
    }

    int OpenCellOnView() {
        std::vector<int> open;
        const TPlayerScores& card = Model().Players().Card(Model().CardOnView());
        for (int cell = 0; cell < CellCount; ++cell)
            if (card.IsEmpty(CellCategory(cell), CellColumn(cell)))
                open.push_back(cell);
        return open.empty() ? random_->Below(CellCount) : random_->Pick(open);
    }

    int MarkedDice() const {
        int marked = 0;
        for (int die = 1; die <= DiceCount; ++die)
            marked += Selected(die) ? 1 : 0;
        return marked;
    }

    Choice ChooseChaos() {
        // In a computer's turn, as often its step as anything a person does.
        if (ComputersTurnNow() && random_->Chance(0.5))
            return {Act::ComputerStep};
        if (blocked_ && random_->Chance(0.08))
            return {Act::BlockSettings};
        std::vector<int> weights{22, 16, 16, 8, 5, 3, 3, 2, 3, 1, 1, 1, 1, 1, 1};
        // A computer's step outside its turn, the opponents, a hint.
        if (plan_.computers)
            weights.insert(weights.end(), {1, 2, 2});
        if (blocked_) {
            // While the file refuses writes, mostly what writes or reads it:
            // the options, New Game (which reads them) and the high scores.
            for (Act act :
                 {Act::RollMode, Act::KeepMode, Act::QuickRoll, Act::Suggestions, Act::HighScores})
                weights[static_cast<std::size_t>(act)] *= 4;
            weights[static_cast<std::size_t>(Act::NewGame)] = 10;
        }
        if (plan_.ending == QuitText && action_ > plan_.warmUp)
            weights[static_cast<std::size_t>(Act::Exit)] = 15;
        if (plan_.ending == QuitGameText && action_ > plan_.warmUp)
            weights[static_cast<std::size_t>(Act::NewGame)] = 10;
        const auto act = static_cast<Act>(random_->Weighted(weights));
        switch (act) {
        case Act::ClickDie:
            return {act, random_->Below(DiceCount)};
        case Act::DoubleClick:
            return {act, random_->Chance(0.5) ? OpenCellOnView() : random_->Below(CellCount)};
        case Act::SelectTab:
            return {act, random_->Below(Players())};
        default:
            return {act};
        }
    }

    // Mostly what a player who wants to finish does: own card, roll, keep
    // some dice, enter the roll in an open cell.
    Choice ChoosePlay() {
        const Game& game = Model();
        const bool loaded = regime_ == Regime::Loaded;
        if (blocked_)
            return {Act::BlockSettings};
        // A loaded game starts afresh, so that every card follows the plan.
        if (People() > 3 || (loaded && !loadedGameStarted_) || !GameGoingOn(game.CurrentPhase()))
            return {Act::NewGame};
        const bool computers = ComputersTurnNow();
        if (computers && random_->Chance(0.9))
            return {Act::ComputerStep};
        if (random_->Chance(0.05)) {
            const Choice other = ChooseChaos();
            if (other.act != Act::NewGame && other.act != Act::Exit &&
                other.act != Act::BlockSettings && !(loaded && other.act == Act::DoubleClick))
                return other;
        }
        if (game.CardOnView() != game.CurrentPlayer())
            return {Act::SelectTab, game.CurrentPlayer()};
        const int rolls = game.Dice().RollCount();
        if (rolls == 0)
            return {Act::Roll};
        if (rolls < RollsPerTurn && random_->Chance(0.5)) {
            // Mostly a roll that the mode allows; now and then one it refuses.
            const bool refused =
                RollRefusalText(game.Dice().RollSelected(), rolls, MarkedDice()).has_value();
            if (random_->Chance(0.4) || (refused && random_->Chance(0.9)))
                return {Act::ClickDie, random_->Below(DiceCount)};
            return {Act::Roll};
        }
        // The computers roll their own dice.
        if (loaded && !computers)
            if (const auto entry = NextLoadedEntry())
                return {Act::DoubleClick, entry->cell, entry->faces};
        return {Act::DoubleClick, OpenCellOnView()};
    }

    // ---- acting ----

    std::optional<bool> Answer(std::size_t boxIndex) const {
        std::size_t seen = 0;
        for (const RandomMessageBoxes::Shown& box : boxes_->shown) {
            if (box.inDialog)
                continue;
            if (seen++ == boxIndex)
                return box.yes;
        }
        return std::nullopt;
    }

    // The answer to the box the action expects next; a missing box is
    // reported by the box check.
    bool Expect(Kind kind, const QString& text) {
        const std::size_t index = expected_.boxes.size();
        expected_.boxes.emplace_back(kind, text);
        return Answer(index).value_or(false);
    }

    void Perform(const Choice& choice) {
        Begin();
        switch (choice.act) {
        case Act::Roll:
            DoRoll();
            break;
        case Act::ClickDie:
            Trace(QString("#%1 click die %2").arg(action_).arg(choice.target + 1));
            ClickDieOnTable(choice.target);
            break;
        case Act::DoubleClick:
            if (choice.load) {
                QStringList faces;
                for (int face : *choice.load)
                    faces << Number(face);
                Trace(QString("#%1 load the dice with %2").arg(action_).arg(faces.join(' ')));
                SetFaces(*choice.load);
                expected_.faces.reset();
            }
            DoDoubleClick(choice.target);
            break;
        case Act::SelectTab:
            Trace(QString("#%1 select tab %2").arg(action_).arg(choice.target));
            if (choice.target != Tabs().currentIndex())
                expected_.suggestionsCleared = true;
            SelectTab(choice.target);
            expected_.onView = choice.target;
            break;
        case Act::Undo:
            DoUndo();
            break;
        case Act::RollMode:
        case Act::KeepMode:
            Trace(QString("#%1 %2").arg(action_).arg(
                choice.act == Act::RollMode ? "ROLL selected dice" : "KEEP selected dice"));
            ChooseMode(choice.act == Act::RollMode);
            break;
        case Act::QuickRoll:
            Trace(QString("#%1 Quick Roll").arg(action_));
            ToggleQuickRoll();
            break;
        case Act::Suggestions:
            Trace(QString("#%1 Scoring suggestions").arg(action_));
            ToggleSuggestions();
            if (expected_.suggestions)
                expected_.suggestionsExact = true;
            else
                expected_.suggestionsCleared = true;
            break;
        case Act::NewGame:
            Trace(QString("#%1 New Game").arg(action_));
            Trigger("NewGame1");
            StartOver();
            loadedGameStarted_ = true;
            break;
        case Act::HighScores:
            Trace(QString("#%1 High Scores").arg(action_));
            Trigger("HighScores1");
            break;
        case Act::Exit:
            Trace(QString("#%1 Exit").arg(action_));
            Trigger("Options1");
            if (Expect(Kind::Confirm, QuitText))
                closed_ = true;
            break;
        case Act::About:
            Trace(QString("#%1 About").arg(action_));
            Trigger("AboutFivaro1");
            break;
        case Act::Contents:
            Trace(QString("#%1 Help Contents").arg(action_));
            Trigger("Contents1");
            expected_.helpMayFail = true;
            break;
        case Act::BlockSettings:
            BlockSettings(!blocked_);
            break;
        case Act::ComputerStep:
            DoComputerStep();
            break;
        case Act::Opponents:
            DoOpponents();
            break;
        case Act::Hint:
            DoHint();
            break;
        }
        if (runner_->tableCleared)
            expected_.file.table.reset();
        Finish();
    }

    // A click where the die stands on the table, as a player would click: a
    // hidden die is not there to be clicked, and in a computer's turn the
    // dice are not the person's to mark. Whether it marked the die.
    bool ClickDieOnTable(int die) {
        TMhDice& target = Die(die + 1);
        const bool there = !target.isHidden();
        if (there && random_->Chance(0.2)) {
            // Space on the die that has the focus marks it as a click does.
            target.setFocus();
            QTest::keyClick(&target, Qt::Key_Space);
        } else {
            const QPoint where = target.mapTo(window.get(), target.rect().center());
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, where);
        }
        const bool marks = there && !ComputersTurn(before_);
        if (marks)
            expected_.marks[Index(die)] = !expected_.marks[Index(die)];
        return marks;
    }

    QString WriteRefusal() const {
        return "Unable to write to " + SettingsFile(SettingsPath()).Path();
    }

    // Each option is stored as it changes; an unwritable file says so and
    // keeps the old value, while the option takes effect all the same.
    void StoreOption(bool& inFile, bool value) {
        if (blocked_)
            Expect(Kind::Error, WriteRefusal());
        else
            inFile = value;
    }

    void ChooseMode(bool roll) {
        Trigger(roll ? "ROLLselecteddice1" : "KEEPselecteddice1");
        expected_.rollSelected = roll;
        StoreOption(expected_.file.keepSelected, !roll);
    }

    void ToggleQuickRoll() {
        Trigger("QuickRoll1");
        expected_.quickRoll = !expected_.quickRoll;
        StoreOption(expected_.file.quickRoll, expected_.quickRoll);
    }

    void ToggleSuggestions() {
        Trigger("Scoringsuggestions1");
        expected_.suggestions = !expected_.suggestions;
        StoreOption(expected_.file.suggestions, expected_.suggestions);
    }

    // A folder in place of the settings file refuses every write and reads as
    // no file; taking it away puts the file back as it was.
    void BlockSettings(bool block) {
        Trace(QString("#%1 the settings file becomes %2")
                  .arg(action_)
                  .arg(block ? "unwritable" : "writable again"));
        const QString path = SettingsPath();
        if (block) {
            savedSettings_.reset();
            if (QFile::exists(path)) {
                savedSettings_ = SettingsText();
                if (!QFile::remove(path))
                    Problem("the settings file cannot be moved away");
            }
            if (!QDir().mkpath(path))
                Problem("no folder can be made in place of the settings file");
        } else {
            if (!QDir(path).removeRecursively())
                Problem("the folder in place of the settings file cannot be removed");
            if (savedSettings_) {
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(*savedSettings_) < 0)
                    Problem("the settings file cannot be put back");
            }
        }
        blocked_ = block;
    }

    // A press of Roll. Whether it is refused and which dice keep their faces
    // follow from the marks, the mode and the rolls made before it.
    void DoRoll() {
        const Observed& before = before_;
        const bool enabled = RollButton().isEnabled();
        const int marked =
            static_cast<int>(std::count(before.marks.begin(), before.marks.end(), true));
        // In the runs with computers a press sometimes gets past a disabled
        // button, as input that reaches the game whatever the button shows:
        // the game itself must refuse it.
        const bool forced = !enabled && plan_.computers && random_->Chance(0.3);
        Trace(QString("#%1 Roll (%2 rolled, %3 marked, %4%5)")
                  .arg(action_)
                  .arg(before.rollCount)
                  .arg(marked)
                  .arg(before.rollSelected ? "ROLL" : "KEEP",
                       forced    ? ", button disabled, pressed all the same"
                       : enabled ? ""
                                 : ", button disabled"));

        WatchRoll([this, forced] {
            if (forced)
                QMetaObject::invokeMethod(&RollButton(), "clicked");
            else
                Roll();
        });
        if (!enabled) {
            if (passes_ != 0)
                Problem("a disabled Roll button rolled");
            return;
        }

        if (const auto refusal = RollRefusalText(before.rollSelected, before.rollCount, marked)) {
            Expect(Kind::Information, *refusal);
            if (passes_ != 0)
                Problem("a refused roll made " + std::to_string(passes_) + " passes");
            ExpectPressed();
            return;
        }
        std::array<bool, DiceCount> rolls{};
        for (int die = 0; die < DiceCount; ++die)
            rolls[Index(die)] =
                RollsAgain(before.marks[Index(die)], before.rollSelected, before.rollCount);
        ExpectRolled(rolls);
    }

    // The press of a roll, with the input that comes between its passes.
    void WatchRoll(const std::function<void()>& press) {
        passes_ = 0;
        disturbed_ = false;
        inRoll_ = true;
        press();
        inRoll_ = false;
        if (window->IsRolling())
            Problem("the window still says it is rolling after the roll");
    }

    // What a press of Roll leaves, refused or not: the dice on the table and
    // none marked, and no entry to take back.
    void ExpectPressed() {
        expected_.canUndo = false;
        expected_.diceShown = true;
        expected_.marks.fill(false);
        expected_.suggestionsExact = expected_.suggestions;
    }

    // A roll that went ahead: one more roll made in all its passes, and the
    // dice that were not to roll keep their faces.
    void ExpectRolled(const std::array<bool, DiceCount>& rolls) {
        ExpectPressed();
        ++expected_.rollCount;
        expected_.faces.reset();
        // An option changed while the dice tumble takes effect with the next roll.
        if (passes_ != before_.rollSteps)
            Problem("a roll made " + std::to_string(passes_) + " passes, not " +
                    std::to_string(before_.rollSteps));
        const DiceFaces faces = Model().Dice().DiceValues();
        for (int die = 0; die < DiceCount && !disturbed_; ++die) {
            const std::size_t d = Index(die);
            if (!rolls[d] && faces[d] != before_.faces[d])
                Problem("die " + std::to_string(die + 1) + " should have kept its face " +
                        std::to_string(before_.faces[d]) + " but shows " +
                        std::to_string(faces[d]));
        }
    }

    // Input that arrives while a roll shows its passes: mostly clicks on the
    // dice, which change what the remaining passes roll; now and then another
    // command, which must either take effect or be held off.
    void BetweenPasses(int pass) {
        if (!inRoll_)
            return;
        ++passes_;
        if (pass != passes_)
            Problem("pass " + std::to_string(pass) + " reported as pass number " +
                    std::to_string(passes_));
        if (RollButton().isEnabled() || Model().Dice().CanRoll())
            Problem("the Roll button is enabled during a roll");
        if (Action("Undo1").isEnabled() || Model().CanUndo())
            Problem("Undo is enabled during a roll");
        if (!window->IsRolling())
            Problem("the window does not know it is rolling");
        if (random_->Chance(0.12)) {
            const int die = random_->Below(DiceCount);
            Trace(QString("    pass %1: click die %2").arg(pass).arg(die + 1));
            if (ClickDieOnTable(die))
                disturbed_ = true;
        }
        if (!random_->Chance(0.03))
            return;
        const std::vector<int> weights{3, 2, 2, 2, 2, 3, 1, 2, 2, 1};
        switch (random_->Weighted(weights)) {
        case 0: {
            const int tab = random_->Below(Players());
            Trace(QString("    pass %1: select tab %2").arg(pass).arg(tab));
            SelectTab(tab);
            expected_.onView = tab;
            break;
        }
        case 1:
            Trace(QString("    pass %1: ROLL selected dice").arg(pass));
            ChooseMode(true);
            disturbed_ = true;
            break;
        case 2:
            Trace(QString("    pass %1: KEEP selected dice").arg(pass));
            ChooseMode(false);
            disturbed_ = true;
            break;
        case 3:
            Trace(QString("    pass %1: Quick Roll").arg(pass));
            ToggleQuickRoll();
            break;
        case 4:
            Trace(QString("    pass %1: Scoring suggestions").arg(pass));
            ToggleSuggestions();
            break;
        case 5: {
            const int cell = random_->Below(CellCount);
            Trace(QString("    pass %1: double click %2 (held off)")
                      .arg(pass)
                      .arg(panel_->Cells()[Index(cell)]->objectName()));
            QTest::mouseDClick(panel_->Cells()[Index(cell)], Qt::LeftButton);
            break;
        }
        case 6:
            Trace(QString("    pass %1: Undo (held off)").arg(pass));
            Trigger("Undo1");
            break;
        case 7:
            Trace(QString("    pass %1: New Game (held off)").arg(pass));
            Trigger("NewGame1");
            break;
        case 8:
            Trace(QString("    pass %1: Exit (held off)").arg(pass));
            Trigger("Options1");
            break;
        default:
            Trace(QString("    pass %1: High Scores").arg(pass));
            Trigger("HighScores1");
            break;
        }
    }

    // A double click on a cell. Which refusal it meets, or what it writes,
    // follows from the card on view, the rolls made and the dice on the table.
    void DoDoubleClick(int cell) {
        const Observed& before = before_;
        ScoreCellLabel* label = panel_->Cells()[Index(cell)];
        // Read now: loaded dice are set after the state before the action was taken.
        const DiceFaces faces = FacesShown();
        Trace(QString("#%1 double click %2 on tab %3 (turn of %4, %5 rolled)")
                  .arg(action_)
                  .arg(label->objectName())
                  .arg(before.onView)
                  .arg(before.current)
                  .arg(before.rollCount));
        pendingCell_ = cell;
        atQuestion_.reset();
        DoubleClick(label->objectName());
        pendingCell_.reset();
        // Between games no entry is taken, and in a computer's turn none of a
        // person's; nothing is said.
        if (!before.running || ComputersTurn(before))
            return;

        const int turn = before.current;
        const OracleCard& card = expected_.cards[Index(turn)];
        const int row = RowOf(label->CellCategory());
        const int column = ColumnOf(label->CellColumn());
        if (const auto refusal = EntryRefusalText(before.onView == turn, before.rollCount,
                                                  card.IsOpen(row, column))) {
            Expect(Kind::Information, *refusal);
            return;
        }

        OracleCard entered = card;
        const int score = entered.Enter(row, column, faces);
        lastEntry_ = EntryRecord{turn, card, before.rollCount, before.captions[turn]};
        ExpectDiceTaken();
        expected_.canUndo = true;
        const bool several = expected_.cards.size() > 1;
        if (several && atQuestion_) {
            // The question comes once the entry and its totals are on the
            // card and the dice are off the table.
            const QString total = Number(entered.Totals().grandTotal);
            if (atQuestion_->cell != Number(score) || !atQuestion_->diceHidden ||
                atQuestion_->grandTotal != total)
                Problem("when asked to confirm, the cell showed " + Quoted(atQuestion_->cell) +
                        " and the grand total " + Quoted(atQuestion_->grandTotal) + ", not " +
                        std::to_string(score) + " and " + total.toStdString() + ", with the dice " +
                        (atQuestion_->diceHidden ? "hidden" : "shown"));
        }
        if (several && !Expect(Kind::Confirm, SatisfiedText)) {
            // No takes the entry back: the card is as it was and the dice are
            // back on the table, the turn goes on.
            expected_.diceShown = true;
            return;
        }

        // With several players the confirmed entry is final.
        if (several)
            expected_.canUndo = false;
        Accept(turn, entered, entered.IsMarked(row, column));
    }

    // An entry takes the dice off the table, unmarked, and the suggestions
    // with them.
    void ExpectDiceTaken() {
        expected_.suggestionsCleared = true;
        expected_.marks.fill(false);
        expected_.diceShown = false;
    }

    // An entry that stands: the card holds it, the caption shows the total,
    // and the turn passes, or the game is over after the last entry.
    void Accept(int turn, const OracleCard& entered, bool bonusFivaro) {
        expected_.cards[Index(turn)] = entered;
        ++entries_;
        bonusFivaros_ += bonusFivaro ? 1 : 0;
        expected_.captions[turn] = CaptionWithTotal(entered);
        const int count = static_cast<int>(expected_.cards.size());
        if (turn == count - 1 && entered.IsFull()) {
            GameOver();
        } else {
            expected_.current = (turn + 1) % count;
            expected_.onView = expected_.current;
            expected_.rollCount = 0;
        }
    }

    void GameOver() {
        ++gamesCompleted_;
        const auto computers =
            std::count(expected_.computers.begin(), expected_.computers.end(), true);
        Trace(QString("-- game %1 completed by %2 player(s)%3")
                  .arg(gamesCompleted_)
                  .arg(expected_.cards.size())
                  .arg(computers > 0 ? QString(", %1 of them computers").arg(computers) : ""));
        gamesWithComputers_ += computers > 0 ? 1 : 0;
        expected_.running = false;
        expected_.current = -1;
        expected_.canUndo = false;

        std::vector<std::int16_t> totals;
        for (const OracleCard& card : expected_.cards)
            totals.push_back(static_cast<std::int16_t>(card.Totals().grandTotal));
        const std::int16_t best = *std::max_element(totals.begin(), totals.end());
        const bool tie = std::count(totals.begin(), totals.end(), best) > 1;
        ties_ += tie ? 1 : 0;
        if (runner_->results.size() != 1) {
            Problem("the end of the game showed " + std::to_string(runner_->results.size()) +
                    " result dialogs");
        } else {
            const RandomModalRunner::Result& result = runner_->results.front();
            const QString wanted = tie ? TfrmTie::staticMetaObject.className()
                                       : TfrmWinner::staticMetaObject.className();
            if (result.dialogClass != wanted)
                Problem("the result dialog is " + result.dialogClass.toStdString() + ", not " +
                        wanted.toStdString());
            if (result.score != Number(best) + "!")
                Problem("the result dialog reads " + Quoted(result.score) +
                        " for a best total of " + std::to_string(best));
            // "Ann", "Ann and Bob", "Ann, Bob and Cid"; long names may be broken or cut.
            QStringList named;
            for (std::size_t i = 0; i < totals.size(); ++i)
                if (totals[i] == best)
                    named << QString::fromStdString(expected_.cards[i].Name());
            QString joined = named.front();
            for (qsizetype i = 1; i < named.size(); ++i)
                joined += (i + 1 == named.size() ? " and " : ", ") + named[i];
            if (!ShowsNames(result.named, joined))
                Problem("the result dialog names " + Quoted(result.named) + ", not " +
                        Quoted(joined));
        }

        if (blocked_) {
            // The table cannot be written: the sequence stops there and the
            // finished game stays on the screen until a new game.
            Expect(Kind::Error, WriteRefusal());
            return;
        }
        // A person's total goes in front of the first row that scores less, so
        // the table stays in order and a tie ranks the older row higher. The
        // table is the people's: no computer's total enters it.
        std::vector<TableRow> table =
            expected_.file.table.value_or(std::vector<TableRow>(TableRows, EmptyRow));
        for (std::size_t i = 0; i < expected_.cards.size(); ++i) {
            if (expected_.computers[i])
                continue;
            const auto lower = std::find_if(table.begin(), table.end(), [&](const TableRow& row) {
                return row.score < totals[i];
            });
            if (lower != table.end())
                table.insert(lower, TableRow{expected_.cards[i].Name(), totals[i], {}, true});
        }
        table.resize(TableRows);
        expected_.file.table = table;

        if (!Expect(Kind::AskInformation, PlayAgainText)) {
            closed_ = true;
            return;
        }
        StartOver();
    }

    // The names as a result dialog shows them: exactly, or for names too long
    // for the box broken into lines and perhaps cut short with an ellipsis,
    // which may carry a direction mark for right-to-left text.
    static bool ShowsNames(const QString& shown, const QString& names) {
        if (shown == names)
            return true;
        const auto letters = [](const QString& text) {
            QString kept;
            for (QChar c : text)
                if (c != u' ' && c != u'\n' && c.category() != QChar::Other_Format)
                    kept += c;
            return kept;
        };
        // Each name may be cut inside: an ellipsis stands for the letters it replaces.
        const QString flat = letters(shown);
        const QChar ellipsis(0x2026);
        const QStringList pieces = flat.split(ellipsis);
        QString pattern = "^";
        for (qsizetype i = 0; i < pieces.size(); ++i)
            pattern += QRegularExpression::escape(pieces[i]) + (i + 1 < pieces.size() ? ".*" : "");
        if (!flat.endsWith(ellipsis))
            pattern += "$";
        return !pieces.front().isEmpty() &&
               QRegularExpression(pattern).match(letters(names)).hasMatch();
    }

    // New Game, or Yes to another game: every card is emptied, then the same
    // players begin again, or new ones are asked for.
    void StartOver() {
        for (std::size_t p = 0; p < expected_.cards.size(); ++p) {
            expected_.cards[p] = OracleCard(expected_.cards[p].Name());
            expected_.captions[static_cast<qsizetype>(p)] =
                QString::fromStdString(expected_.cards[p].Name());
        }
        // The game given up leaves no dice on the table, marked or not.
        expected_.diceShown = false;
        expected_.marks.fill(false);
        BeginGame();
        if (Expect(Kind::Confirm, SamePlayersText)) {
            if (runner_->players)
                Problem("playing with the same players opened the New Game dialog");
            SeatComputersAgain();
            return;
        }
        NewPlayers();
    }

    // The same people keep their seats and the computers join after them in
    // the number chosen now, as many as there are seats left.
    void SeatComputersAgain() {
        std::size_t people = 0;
        while (people < expected_.computers.size() && !expected_.computers[people])
            ++people;
        expected_.cards.resize(people);
        expected_.captions.resize(static_cast<qsizetype>(people));
        expected_.computers.resize(people);
        AddComputers(std::min(expected_.opponents.count, MostPlayers - static_cast<int>(people)));
    }

    // The first player's turn, on the first card, nothing rolled and nothing
    // to take back.
    void BeginGame() {
        expected_.running = true;
        expected_.current = 0;
        expected_.onView = 0;
        expected_.rollCount = 0;
        expected_.canUndo = false;
        lastEntry_.reset();
        computerReroll_.reset();
    }

    void NewPlayers() {
        if (!runner_->players) {
            // Only the quit question answered Yes leaves the dialog without players.
            bool quit = false;
            for (const RandomMessageBoxes::Shown& box : boxes_->shown)
                quit = quit || (box.text == QuitGameText && box.yes);
            if (quit)
                closed_ = true;
            else
                Problem("no New Game dialog asked for the new players");
            return;
        }
        expected_.cards.clear();
        expected_.captions.clear();
        expected_.computers.clear();
        for (const std::string& name : *runner_->players) {
            expected_.cards.emplace_back(name);
            expected_.captions << QString::fromStdString(name);
            expected_.computers.push_back(false);
        }
        // The options were read from the file before the dialog opened.
        const FileState read = blocked_ ? FileState{} : expected_.file;
        expected_.rollSelected = !read.keepSelected;
        expected_.suggestions = read.suggestions;
        expected_.quickRoll = read.quickRoll;
        expected_.opponents = {read.computerOpponents, read.computerStrength};
        AddComputers(read.computerOpponents);
        BeginGame();
        Trace(QString("-- %1 player(s)%2")
                  .arg(expected_.cards.size())
                  .arg(read.computerOpponents > 0
                           ? QString::fromStdString(", " + Described(expected_.opponents))
                           : ""));
    }

    // The computers join after the people as "Computer", "Computer 2" and so
    // on, passing over every name that is a player's already.
    void AddComputers(int count) {
        int number = 1;
        for (int added = 0; added < count; ++added) {
            QString name;
            const auto taken = [&name](const OracleCard& card) {
                return SamePlayer(QString::fromStdString(card.Name()), name);
            };
            do {
                name = number == 1 ? QString("Computer") : "Computer " + Number(number);
                ++number;
            } while (std::any_of(expected_.cards.begin(), expected_.cards.end(), taken));
            expected_.cards.emplace_back(name.toStdString());
            expected_.captions << name;
            expected_.computers.push_back(true);
        }
    }

    // Undo, when the game offers it, brings back the card, the caption and
    // the rolls as they were just before the last entry.
    void DoUndo() {
        Trace(QString("#%1 Undo (%2)").arg(action_).arg(before_.undo ? "enabled" : "disabled"));
        Trigger("Undo1");
        if (!before_.canUndo)
            return;
        // The game offers undo only after an entry, and every entry is recorded.
        const EntryRecord& entry = lastEntry_.value();
        expected_.cards[Index(entry.player)] = entry.card;
        expected_.captions[entry.player] = entry.caption;
        expected_.current = entry.player;
        expected_.rollCount = entry.rollCount;
        expected_.canUndo = false;
        expected_.diceShown = true;
    }

    // The computer's next step, taken at once, and nothing at all outside a
    // computer's turn. It first rolls; then, for each roll, it either marks
    // the dice it wants to roll again, as the mode says, and rolls them at its
    // next step, or it enters the roll in an open cell, which asks nothing and
    // cannot be taken back. Which it does is its strength's affair: the test
    // judges the step for being allowed, and the entry by the oracle.
    void DoComputerStep() {
        const Observed& before = before_;
        ComputerTurns& computers = window->Computers();
        if (!ComputersTurn(before)) {
            Trace(QString("#%1 computer step in no computer's turn").arg(action_));
            computers.StepNow();
            return;
        }
        const int turn = before.current;
        if (before.rollCount == 0 || computerReroll_) {
            // The first roll rolls all five dice.
            const std::array<bool, DiceCount> rolls =
                computerReroll_.value_or(std::array{true, true, true, true, true});
            computerReroll_.reset();
            Trace(QString("#%1 computer step: %2 rolls").arg(action_).arg(before.captions[turn]));
            WatchRoll([&computers] { computers.StepNow(); });
            ExpectRolled(rolls);
            return;
        }

        computerEntry_.reset();
        computers.StepNow();
        if (!computerEntry_) {
            std::array<bool, DiceCount> rolls{};
            QStringList rerolled;
            for (int die = 0; die < DiceCount; ++die) {
                const bool marked = Selected(die + 1);
                expected_.marks[Index(die)] = marked;
                rolls[Index(die)] = RollsAgain(marked, before.rollSelected, before.rollCount);
                if (rolls[Index(die)])
                    rerolled << Number(die + 1);
            }
            Trace(QString("#%1 computer step: %2 marks to roll dice %3 again")
                      .arg(action_)
                      .arg(before.captions[turn], rerolled.join(' ')));
            if (before.rollCount >= RollsPerTurn || rerolled.isEmpty())
                Problem("after " + std::to_string(before.rollCount) +
                        " rolls the computer neither entered the roll nor marked a die to roll");
            computerReroll_ = rolls;
            return;
        }

        const ComputerEntry entry = *computerEntry_;
        const int row = RowOf(entry.category);
        const int column = ColumnOf(entry.column);
        const std::string cell = CellName(row, column);
        Trace(QString("#%1 computer step: %2 enters %3 in %4")
                  .arg(action_)
                  .arg(before.captions[turn])
                  .arg(entry.score)
                  .arg(QString::fromStdString(cell)));
        if (entry.player != turn)
            Problem("player " + std::to_string(entry.player) + " entered in player " +
                    std::to_string(turn) + "'s turn");
        OracleCard entered = expected_.cards[Index(turn)];
        if (!entered.IsOpen(row, column)) {
            Problem("the computer entered the filled cell " + cell);
            return;
        }
        const int score = entered.Enter(row, column, before.faces);
        if (entry.score != score)
            Problem("the computer's entry in " + cell + " is reported as " +
                    std::to_string(entry.score) + ", where the dice score " +
                    std::to_string(score));
        ++computerEntries_;
        ExpectDiceTaken();
        expected_.canUndo = false;
        // Its own card first, should a person be looking at another.
        expected_.onView = turn;
        Accept(turn, entered, entered.IsMarked(row, column));
    }

    // Options > Computer Opponents shows what the game holds; OK puts the
    // choice in force for the next new players and stores both keys.
    void DoOpponents() {
        Trace(QString("#%1 Computer Opponents").arg(action_));
        Trigger("ComputerOpponents1");
        if (!opponentsShown_)
            Problem("Options > Computer Opponents opened no dialog");
        if (!runner_->opponents)
            return;
        const auto [count, strength] = *runner_->opponents;
        expected_.opponents = {count, static_cast<Strength>(strength)};
        if (blocked_) {
            Expect(Kind::Error, WriteRefusal());
            return;
        }
        expected_.file.computerOpponents = count;
        expected_.file.computerStrength = static_cast<Strength>(strength);
    }

    void CheckOpponentsDialog(QDialog& dialog) {
        opponentsShown_ = true;
        const Opponents shown{
            dialog.findChild<QSpinBox*>("OpponentCount")->value(),
            static_cast<Strength>(
                dialog.findChild<QComboBox*>("OpponentStrength")->currentIndex())};
        if (shown != before_.opponents)
            Problem("the Computer Opponents dialog opened on " + Described(shown) + ", not " +
                    Described(before_.opponents));
    }

    // Options > Hint: what the expert would do, in a person's turn only.
    // Which step it advises is the expert's affair; the advice must be a step
    // the turn allows, and an entry it advises must score what it says.
    void DoHint() {
        const Observed& before = before_;
        Trace(QString("#%1 Hint").arg(action_));
        Trigger("Hint1");
        if (!before.running || ComputersTurn(before))
            return;
        if (before.rollCount == 0) {
            Expect(Kind::Hint, RollFirstText());
            return;
        }
        QString advice;
        for (const RandomMessageBoxes::Shown& box : boxes_->shown)
            if (!box.inDialog && box.kind == Kind::Hint)
                advice = box.text;
        Expect(Kind::Hint, advice);
        if (!advice.isEmpty())
            JudgeAdvice(advice.section('\n', 0, 0), before);
    }

    void JudgeAdvice(const QString& step, const Observed& before) {
        static const QRegularExpression entry("^Enter (\\d+) in (.+), (single|double|triple) column"
                                              "(?:, with a bonus Fivaro of (\\d+))?\\.$");
        static const QRegularExpression markToRoll(
            "^Mark (?:all five dice|the (?:die|dice) showing ([0-9, and]+)) and roll\\.$");
        static const QRegularExpression markToKeep("^(?:Roll all five dice again: leave them "
                                                   "unmarked|Keep the (?:die|dice) showing ([0-9, "
                                                   "and]+): mark (?:it|them)) and roll\\.$");
        const OracleCard& card = expected_.cards[Index(before.current)];
        const auto wrong = [this, &step](const std::string& why) {
            Problem("the hint " + Quoted(step) + " " + why);
        };
        if (const auto match = entry.match(step); match.hasMatch()) {
            const int row = static_cast<int>(CategoryCaptions.indexOf(match.captured(2)));
            const int column = static_cast<int>(
                QStringList{"single", "double", "triple"}.indexOf(match.captured(3)));
            if (row < 0) {
                wrong("names no category");
                return;
            }
            const int bonus = card.EarnsBonusFivaro(row, before.faces) ? 100 * (column + 1) : 0;
            if (!card.IsOpen(row, column))
                wrong("advises a filled cell");
            if (match.captured(1).toInt() != OracleScore(row, before.faces) ||
                match.captured(4).toInt() != bonus)
                wrong("does not say what the dice score there");
            return;
        }
        const auto rollMatch = markToRoll.match(step);
        const auto keepMatch = markToKeep.match(step);
        const QRegularExpressionMatch& match = before.rollSelected ? rollMatch : keepMatch;
        if (!match.hasMatch()) {
            wrong("is neither an entry nor a roll in the mode in force");
            return;
        }
        if (before.rollCount >= RollsPerTurn)
            wrong("advises a roll after the last");
        // The faces it names must be on the table.
        std::vector<int> left(before.faces.begin(), before.faces.end());
        for (const QChar c : match.captured(1)) {
            const auto at = std::find(left.begin(), left.end(), c.digitValue());
            if (c.isDigit() && at == left.end())
                wrong("names a face the dice do not show");
            else if (c.isDigit())
                left.erase(at);
        }
    }

    // ---- looking ----

    DiceFaces FacesShown() const {
        DiceFaces faces{};
        for (int die = 0; die < DiceCount; ++die)
            faces[Index(die)] = Die(die + 1).Value();
        return faces;
    }

    std::vector<QLabel*> TotalLabelsInOrder() const {
        const TotalLabels& labels = panel_->Totals();
        std::vector<QLabel*> inOrder;
        for (const auto* row :
             {&labels.USTotal, &labels.Bonus, &labels.USGTotal, &labels.LSTotal,
              &labels.USTotalXfer, &labels.ULSTotal, &labels.ComboTotal, &labels.BonusFV})
            inOrder.insert(inOrder.end(), row->begin(), row->end());
        inOrder.push_back(labels.GrandTotal);
        return inOrder;
    }

    Observed Observe() const {
        Observed seen;
        seen.hidden = window->isHidden();

        const Game& game = Model();
        const PlayerList& players = game.Players();
        seen.phase = game.CurrentPhase();
        seen.running = GameGoingOn(seen.phase);
        seen.current = game.CurrentPlayer();
        seen.onView = game.CardOnView();
        for (int p = 0; p < players.Count(); ++p) {
            seen.cards.push_back(players.Card(p));
            seen.captions << players.Caption(p);
            seen.computers.push_back(players.IsComputer(p));
        }
        seen.opponents = {game.ComputerOpponents(), game.ComputerStrength()};
        seen.stepPending = window->Computers().Pending();
        const Rolling& dice = game.Dice();
        seen.rollCount = dice.RollCount();
        seen.canRoll = dice.CanRoll();
        seen.buttonRoll = dice.ButtonRoll();
        seen.rollSelected = dice.RollSelected();
        seen.rollSteps = dice.RollSteps();
        seen.canUndo = game.CanUndo();
        seen.modelFaces = dice.DiceValues();
        seen.faces = FacesShown();
        for (int die = 0; die < DiceCount; ++die) {
            seen.marks[Index(die)] = Selected(die + 1);
            seen.diceHidden[Index(die)] = Die(die + 1).isHidden();
        }

        const QTabBar& tabs = Tabs();
        seen.tabs = tabs.count();
        seen.tabOnView = tabs.currentIndex();
        for (int tab = 0; tab < seen.tabs; ++tab) {
            seen.tabTexts << tabs.tabText(tab);
            seen.tabCards.push_back(tabs.tabData(tab).value<TPlayerScores*>());
        }
        seen.currentLabel = LabelText("txtCurrentPlayer");
        seen.nextLabel = LabelText("txtNextUp");
        seen.nextUpShown = !Find<QLabel>("lblNextUp").isHidden();
        seen.rollEnabled = RollButton().isEnabled();
        seen.rollText = RollButton().text();
        seen.undo = Action("Undo1").isEnabled();
        seen.rollMode = Action("ROLLselecteddice1").isChecked();
        seen.keepMode = Action("KEEPselecteddice1").isChecked();
        seen.quickRoll = Action("QuickRoll1").isChecked();
        seen.suggestions = Action("Scoringsuggestions1").isChecked();
        for (int i = 0; i < CategoryCount; ++i)
            seen.categoryColours[Index(i)] =
                TextColor(panel_->CategoryLabel(AllCategories[Index(i)]));
        for (int cell = 0; cell < CellCount; ++cell) {
            const ScoreCellLabel* label = panel_->Cells()[Index(cell)];
            seen.cellTexts[Index(cell)] = label->text();
            seen.cellColours[Index(cell)] = TextColor(*label);
        }
        for (const QLabel* label : TotalLabelsInOrder())
            seen.totals.push_back(label->text());
        return seen;
    }

    // ---- checking ----

    void Check() {
        CheckBoxes();
        if (closed_) {
            if (!window->isHidden())
                Problem("the window is still open after the answer that ends the program");
            CheckFile();
            return;
        }
        const Observed now = Observe();
        if (now.hidden) {
            Problem("the window closed although no answer ended the program");
            return;
        }
        CheckShown(now);
        CheckCards(now);
        if (!problems_.empty())
            return;
        CheckTurn(now);
        CheckDice(now);
        CheckOptions(now);
        CheckSuggestions(now);
        CheckFile();
    }

    void CheckBoxes() {
        Boxes seen;
        for (const RandomMessageBoxes::Shown& box : boxes_->shown)
            if (!box.inDialog)
                seen.emplace_back(box.kind, box.text);
        Boxes expected = expected_.boxes;
        if (expected_.helpMayFail && seen.size() == 1)
            expected.emplace_back(Kind::Error, HelpViewer::OpenErrorText("FIVARO.HLP"));
        if (seen != expected) {
            std::string text = "the window showed these boxes:";
            for (const auto& [kind, message] : seen)
                text += std::string("\n      ") + KindName(kind) + " " + Quoted(message);
            text += "\n    where the action should show:";
            for (const auto& [kind, message] : expected)
                text += std::string("\n      ") + KindName(kind) + " " + Quoted(message);
            Problem(text);
        }
    }

    // The window shows what the model holds.
    void CheckShown(const Observed& now) {
        const int count = static_cast<int>(now.cards.size());
        if (now.tabs != count) {
            Problem("the strip has " + std::to_string(now.tabs) + " tabs for " +
                    std::to_string(count) + " players");
            return;
        }
        for (int p = 0; p < count; ++p) {
            const QString wanted = EscapedCaption(now.captions[p]);
            if (now.tabTexts[p] != wanted)
                Problem("tab " + std::to_string(p) + " reads " + Quoted(now.tabTexts[p]) +
                        ", not " + Quoted(wanted));
            if (now.tabCards[Index(p)] != &Model().Players().Card(p))
                Problem("tab " + std::to_string(p) + " does not carry player " + std::to_string(p) +
                        "'s card");
        }
        if (now.onView < 0 || now.onView >= count || (now.running && now.current >= count) ||
            (now.running && now.current < 0)) {
            Problem("card " + std::to_string(now.onView) + " is on view and player " +
                    std::to_string(now.current) + " takes the turn, with " + std::to_string(count) +
                    " players");
            return;
        }
        if (now.tabOnView != now.onView)
            Problem("tab " + std::to_string(now.tabOnView) + " is selected while card " +
                    std::to_string(now.onView) + " is on view");
        CheckGrid(now);

        // The Roll button is the people's: in a computer's turn it stays disabled.
        const bool computers = ComputersTurn(now);
        if (now.rollText != "&Roll #" + Number(now.buttonRoll) ||
            now.rollEnabled != (now.canRoll && !computers))
            Problem("the Roll button reads " + Quoted(now.rollText) + ", " +
                    (now.rollEnabled ? "enabled" : "disabled") + ", where the dice offer roll #" +
                    std::to_string(now.buttonRoll) + (now.canRoll ? "" : " no more") +
                    (computers ? " in a computer's turn" : ""));
        if (now.undo != now.canUndo)
            Problem(std::string("Undo is ") + (now.undo ? "enabled" : "disabled") +
                    " while the game " + (now.canUndo ? "can" : "cannot") +
                    " take the last entry back");

        // Between games the player fields keep what they showed.
        QString current = before_.currentLabel;
        QString next = before_.nextLabel;
        if (now.running) {
            current = now.captions[now.current];
            next = count > 1 ? now.captions[(now.current + 1) % count] : QString();
        }
        if (now.currentLabel != current)
            Problem("the current player shows " + Quoted(now.currentLabel) + ", not " +
                    Quoted(current));
        if (now.nextLabel != next)
            Problem("the next player shows " + Quoted(now.nextLabel) + ", not " + Quoted(next));
        if (now.nextUpShown != (count > 1))
            Problem(std::string("\"Next Up:\" is ") + (now.nextUpShown ? "shown" : "hidden") +
                    " with " + std::to_string(count) + " players");

        if (now.rollMode == now.keepMode)
            Problem("both or neither of the two modes are checked");
        if (now.rollMode != now.rollSelected)
            Problem(std::string(now.rollMode ? "ROLL" : "KEEP") +
                    " selected dice is checked while a roll rolls the " +
                    (now.rollSelected ? "marked" : "unmarked") + " dice");
        if (now.quickRoll != (now.rollSteps == QuickRollPasses))
            Problem(std::string("Quick Roll is ") + (now.quickRoll ? "checked" : "unchecked") +
                    " while a roll makes " + std::to_string(now.rollSteps) + " passes");
    }

    // The grid shows the oracle's card on view: a caption exactly where it
    // holds an entry, red where the entry carries a bonus Fivaro, and its totals.
    void CheckGrid(const Observed& now) {
        // A game of other players than the oracle's is reported with the cards.
        if (Index(now.onView) >= expected_.cards.size())
            return;
        const OracleCard& card = expected_.cards[Index(now.onView)];
        for (int cell = 0; cell < CellCount; ++cell) {
            const ScoreCellLabel* label = panel_->Cells()[Index(cell)];
            const int row = RowOf(label->CellCategory());
            const int column = ColumnOf(label->CellColumn());
            const int score = card.Score(row, column);
            const bool marked = card.IsMarked(row, column);
            const QString& text = now.cellTexts[Index(cell)];
            const QColor colour = now.cellColours[Index(cell)];
            // The colour of an empty cell never shows.
            const bool rightColour =
                text.isEmpty() || colour == (marked ? look::clRed : look::clBlack);
            if (text != (card.IsOpen(row, column) ? QString() : Number(score)) || !rightColour)
                Problem("the grid shows " + Quoted(text) + " in " +
                        label->objectName().toStdString() + ", drawn in " +
                        colour.name().toStdString() + ", where the card on view holds " +
                        std::to_string(score) + (marked ? " marked" : ""));
        }
        const std::vector<int> totals = card.Totals().Listed();
        const std::vector<QLabel*> labels = TotalLabelsInOrder();
        for (std::size_t i = 0; i < totals.size(); ++i)
            if (now.totals[i] != Number(totals[i]))
                Problem(labels[i]->objectName().toStdString() + " shows " + Quoted(now.totals[i]) +
                        " where the card on view makes " + std::to_string(totals[i]));
    }

    // Every card of the game holds what the oracle's holds, and its total is the oracle's.
    void CheckCards(const Observed& now) {
        if (now.cards.size() != expected_.cards.size()) {
            Problem("the game has " + std::to_string(now.cards.size()) + " players, not " +
                    std::to_string(expected_.cards.size()));
            return;
        }
        for (std::size_t p = 0; p < now.cards.size(); ++p) {
            const TPlayerScores& card = now.cards[p];
            const OracleCard& wanted = expected_.cards[p];
            const std::string who = "player " + std::to_string(p) + " " + Quoted(wanted.Name());
            if (card.Name != wanted.Name())
                Problem(who + ": the card is named " + Quoted(card.Name));
            if (now.computers[p] != expected_.computers[p])
                Problem(who + (now.computers[p] ? " is played by the computer"
                                                : " is not played by the computer"));
            for (int row = 0; row < OracleRows; ++row)
                for (int column = 0; column < OracleColumns; ++column) {
                    const Category category = static_cast<Category>(row + 1);
                    const Column col = static_cast<Column>(column + 1);
                    const int score = card.Score(category, col);
                    const bool marked = card.Mark(category, col) != Unmarked;
                    if (score != wanted.Score(row, column) ||
                        marked != wanted.IsMarked(row, column))
                        Problem(who + ": cell " + CellName(row, column) + " holds " +
                                std::to_string(score) + (marked ? " marked" : "") + ", not " +
                                std::to_string(wanted.Score(row, column)) +
                                (wanted.IsMarked(row, column) ? " marked" : ""));
                }
            const int total = wanted.Totals().grandTotal;
            if (card.TotalScore != total)
                Problem(who + ": the card's TotalScore is " + std::to_string(card.TotalScore) +
                        ", not " + std::to_string(total));
        }
    }

    // Whose turn it is, whose card is on view, the captions, the rolls made and
    // whether the last entry can be taken back, as the action leaves them.
    void CheckTurn(const Observed& now) {
        if (now.running != expected_.running)
            Problem(now.running ? "a game is going on after its end" : "no game is going on");
        if (now.current != expected_.current)
            Problem("it is player " + std::to_string(now.current) + "'s turn, not player " +
                    std::to_string(expected_.current) + "'s");
        if (now.onView != expected_.onView)
            Problem("card " + std::to_string(now.onView) + " is on view, not card " +
                    std::to_string(expected_.onView));
        for (qsizetype p = 0; p < now.captions.size(); ++p)
            if (now.captions[p] != expected_.captions[p])
                Problem("player " + std::to_string(p) + " is captioned " + Quoted(now.captions[p]) +
                        ", not " + Quoted(expected_.captions[p]));
        if (now.rollCount != expected_.rollCount || now.rollCount < 0 ||
            now.rollCount > RollsPerTurn)
            Problem("RollCount is " + std::to_string(now.rollCount) + ", not " +
                    std::to_string(expected_.rollCount));
        if (now.canRoll != (now.running && now.rollCount < RollsPerTurn))
            Problem(std::string("the dice ") + (now.canRoll ? "can" : "cannot") +
                    " be rolled after " + std::to_string(now.rollCount) + " rolls" +
                    (now.running ? "" : " with no game going on"));
        if (now.rollEnabled && now.rollText != "&Roll #" + Number(now.rollCount + 1))
            Problem("the Roll button reads " + Quoted(now.rollText) + " after " +
                    std::to_string(now.rollCount) + " rolls");
        if (now.canUndo != expected_.canUndo)
            Problem(std::string("the last entry ") + (now.canUndo ? "can" : "cannot") +
                    " be taken back");

        const bool computers = ComputersTurn(now);
        if (now.running && now.phase != (computers ? Phase::ComputerTurn : Phase::Turn))
            Problem(std::string("the game is not in the phase of ") +
                    (computers ? "a computer's turn" : "a person's turn"));
        if (now.stepPending != computers)
            Problem(computers ? "no step of the computer waits for its moment"
                              : "a computer's step waits outside a computer's turn");
        if (now.opponents != expected_.opponents)
            Problem("the game holds " + Described(now.opponents) + " for the next players, not " +
                    Described(expected_.opponents));
    }

    void CheckDice(const Observed& now) {
        for (int die = 0; die < DiceCount; ++die) {
            const std::size_t d = Index(die);
            const std::string which = "die " + std::to_string(die + 1);
            if (now.diceHidden[d] == expected_.diceShown)
                Problem(which + (expected_.diceShown ? " is hidden" : " is shown"));
            if (now.marks[d] != expected_.marks[d])
                Problem(which + (now.marks[d] ? " is marked" : " is not marked"));
            if (now.faces[d] < 1 || now.faces[d] > 6)
                Problem(which + " shows " + std::to_string(now.faces[d]));
            if (now.modelFaces[d] != now.faces[d])
                Problem(which + " shows " + std::to_string(now.faces[d]) +
                        " where the game reads " + std::to_string(now.modelFaces[d]));
            if (expected_.faces && now.faces[d] != (*expected_.faces)[d])
                Problem(which + " changed from " + std::to_string((*expected_.faces)[d]) + " to " +
                        std::to_string(now.faces[d]) + " without a roll");
        }
    }

    void CheckOptions(const Observed& now) {
        if (now.rollSelected != expected_.rollSelected)
            Problem(std::string("the mode is ") + (now.rollSelected ? "ROLL" : "KEEP") +
                    " selected dice");
        if (now.quickRoll != expected_.quickRoll)
            Problem("Quick Roll is checked wrongly");
        if (now.suggestions != expected_.suggestions)
            Problem("Scoring suggestions is checked wrongly");
    }

    // A red category is worth entering with the dice and has an open cell on
    // the card on view; right after a roll or switching the option on, every
    // such category is red.
    void CheckSuggestions(const Observed& now) {
        const OracleCard& card = expected_.cards[Index(now.onView)];
        for (int i = 0; i < CategoryCount; ++i) {
            const int row = RowOf(AllCategories[Index(i)]);
            const QColor colour = now.categoryColours[Index(i)];
            bool open = false;
            for (int column = 0; column < OracleColumns; ++column)
                open = open || card.IsOpen(row, column);
            const bool worth = open && OracleScore(row, now.faces) > 0;
            const std::string name = CategoryCaptions[row].toStdString();
            if (colour != look::clRed && colour != look::clBlack)
                Problem(name + " is drawn in " + colour.name().toStdString());
            const bool red = colour == look::clRed;
            if (red && (!now.suggestions || !worth || expected_.suggestionsCleared))
                Problem(name + " is suggested" + (now.suggestions ? "" : " with the option off") +
                        (worth ? "" : " though not worth entering"));
            if (!red && worth && expected_.suggestionsExact)
                Problem(name + " is not suggested though worth entering");
        }
    }

    // The file as written by the program: the options and the table, no keys
    // of the table or all thirty, each once.
    std::optional<FileState> ReadFile(const QByteArray& file) {
        FileState state;
        const auto options = SectionKeys(file, "Options");
        for (auto [key, value] : {std::pair{"KeepSelected", &state.keepSelected},
                                  std::pair{"Suggestions", &state.suggestions},
                                  std::pair{"QuickRoll", &state.quickRoll}}) {
            const QString text = KeyValue(options, key).value_or("0");
            if (text != "0" && text != "1")
                Problem(std::string("the file holds ") + key + "=" + text.toStdString());
            *value = text == "1";
        }
        bool number = false;
        const QString opponents = KeyValue(options, "ComputerOpponents").value_or("0");
        state.computerOpponents = opponents.toInt(&number);
        if (!number || state.computerOpponents < 0 || state.computerOpponents >= MostPlayers)
            Problem("the file holds ComputerOpponents=" + opponents.toStdString());
        const QString strength = KeyValue(options, "ComputerStrength").value_or("2");
        const int strong = strength.toInt(&number);
        if (!number || strong < 0 || strong > static_cast<int>(Strength::Expert))
            Problem("the file holds ComputerStrength=" + strength.toStdString());
        state.computerStrength = static_cast<Strength>(strong);

        const auto keys = SectionKeys(file, HighScoreSection);
        if (keys.empty())
            return state;
        QStringList names;
        for (const auto& [name, value] : keys)
            names << name;
        QStringList wanted;
        for (const char* key : {"Name", "Score", "Date"})
            for (int row = 1; row <= TableRows; ++row)
                wanted << key + Number(row);
        names.sort(Qt::CaseInsensitive);
        wanted.sort(Qt::CaseInsensitive);
        if (names != wanted) {
            Problem("the high-score table is torn: its keys are " + names.join(", ").toStdString());
            return std::nullopt;
        }
        const SettingsFile settings(SettingsPath());
        std::vector<TableRow> table;
        for (int row = 1; row <= TableRows; ++row) {
            bool number = false;
            const QString scoreText = *KeyValue(keys, "Score" + Number(row));
            const int score = scoreText.toInt(&number);
            if (!number)
                Problem("high-score row " + std::to_string(row) + " scores " + Quoted(scoreText));
            table.push_back(
                {StoredText(settings, HighScoreSection, "Name" + Number(row), "?").toStdString(),
                 static_cast<std::int16_t>(score),
                 StoredText(settings, HighScoreSection, "Date" + Number(row), "?"), false});
        }
        state.table = table;
        return state;
    }

    // The settings file holds what the actions stored: the options as they
    // were last written, and the table as the games and clears left it.
    void CheckFile() {
        if (blocked_) {
            if (!QFileInfo(SettingsPath()).isDir())
                Problem("something replaced the folder in place of the settings file");
            return;
        }
        const QByteArray text = SettingsText();
        if (text != checkedFile_) {
            checkedFile_ = text;
            const std::optional<FileState> read = ReadFile(text);
            if (!read)
                return;
            file_ = *read;
        }
        const FileState& wanted = expected_.file;
        for (auto [key, is, should] :
             {std::tuple{"KeepSelected", file_.keepSelected, wanted.keepSelected},
              std::tuple{"Suggestions", file_.suggestions, wanted.suggestions},
              std::tuple{"QuickRoll", file_.quickRoll, wanted.quickRoll}})
            if (is != should)
                Problem(std::string("the file holds ") + key + "=" + (is ? "1" : "0"));
        if (file_.computerOpponents != wanted.computerOpponents ||
            file_.computerStrength != wanted.computerStrength)
            Problem("the file holds ComputerOpponents=" + std::to_string(file_.computerOpponents) +
                    " and ComputerStrength=" +
                    std::to_string(static_cast<int>(file_.computerStrength)));

        if (!file_.table || !wanted.table) {
            if (file_.table)
                Problem("the high-score table is there though it was cleared");
            else if (wanted.table)
                Problem("the high-score table is missing");
            return;
        }
        static const QRegularExpression datePattern("^[A-Z][a-z]{2} \\d{2}, \\d{4}$");
        for (int row = 1; row <= TableRows; ++row) {
            const TableRow& is = (*file_.table)[Index(row - 1)];
            const TableRow& should = (*wanted.table)[Index(row - 1)];
            const std::string where = "high-score row " + std::to_string(row);
            if (is.score != should.score)
                Problem(where + " scores " + std::to_string(is.score) + ", not " +
                        std::to_string(should.score));
            if (is.name != should.name)
                Problem(where + " names " + Quoted(is.name) + ", not " + Quoted(should.name));
            if (should.fresh ? !datePattern.match(is.date).hasMatch() : is.date != should.date)
                Problem(where + " is dated " + Quoted(is.date));
        }
    }

    // The dialog shows the table as the file held it before the action, or
    // empty after a Clear.
    void CheckHighScoresDialog(QDialog& dialog) {
        const bool empty = blocked_ || runner_->tableCleared || !file_.table;
        for (int row = 1; row <= TableRows; ++row) {
            const auto text = [&dialog, row](const char* label) {
                const auto* found = dialog.findChild<QLabel*>(label + Number(row));
                return found ? found->text() : QString("(none)");
            };
            const TableRow& expected = empty ? EmptyRow : (*file_.table)[Index(row - 1)];
            if (text("Player") != QString::fromStdString(expected.name) ||
                text("Score") != Number(expected.score) || text("Date") != expected.date)
                ADD_FAILURE() << "the High Scores dialog shows row " << row << " as "
                              << Quoted(text("Player")) << " " << Quoted(text("Score")) << " "
                              << Quoted(text("Date")) << ", not " << Quoted(expected.name) << " "
                              << expected.score << " " << Quoted(expected.date);
        }
    }

    Plan plan_;
    bool tracing_ = false;
    bool shortened_ = false;
    std::optional<RandomChoice> random_;
    std::optional<RandomMessageBoxes> boxes_;
    std::optional<RandomModalRunner> runner_;
    ScorecardPanel* panel_ = nullptr;

    Observed before_;
    Expected expected_;
    // The oracle's card of every player, as the last action left them.
    std::vector<OracleCard> cards_;
    std::optional<EntryRecord> lastEntry_;
    // The dice a computer has marked to roll again; its next step rolls them.
    std::optional<std::array<bool, DiceCount>> computerReroll_;
    std::optional<ComputerEntry> computerEntry_;
    std::optional<HeldComputerSteps> heldSteps_;
    bool opponentsShown_ = false;
    // The settings file as last read, and its bytes then.
    FileState file_;
    QByteArray checkedFile_ = "(never read)";
    // A folder stands where the settings file is: nothing can be read or written.
    bool blocked_ = false;
    // An answer has ended the program.
    bool closed_ = false;
    std::vector<std::string> problems_;
    std::deque<QString> trace_;

    int action_ = 0;
    Regime regime_ = Regime::Chaos;
    int regimeActions_ = 0;
    int regimeLength_ = 0;
    int regimeGames_ = 0;
    int gamesCompleted_ = 0;
    int entries_ = 0;
    int computerEntries_ = 0;
    int gamesWithComputers_ = 0;
    int bonusFivaros_ = 0;
    int ties_ = 0;

    // What the window showed when it asked to confirm an entry.
    struct AtQuestion {
        QString cell;
        bool diceHidden = false;
        QString grandTotal;
    };
    std::optional<int> pendingCell_;
    std::optional<AtQuestion> atQuestion_;

    std::optional<QByteArray> savedSettings_;
    std::vector<LoadedEntry> loadedPlan_;
    bool loadedNext_ = false;
    bool loadedGameStarted_ = false;

    bool inRoll_ = false;
    bool disturbed_ = false;
    int passes_ = 0;
};

// ---- the cases ----

class ThousandsOfActions : public RandomPlayer,
                           public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(ThousandsOfActions, KeepEveryInvariant) {
    Play({GetParam(), DefaultActions, {}, 0});
    if (HasFailure() || Shortened())
        return;
    EXPECT_EQ(ActionsDone(), DefaultActions);
    // The run is biased towards finishing games, so every seed ends some.
    EXPECT_GE(GamesCompleted(), 2) << "replay with: " << Replayed();
}

INSTANTIATE_TEST_SUITE_P(RandomPlay, ThousandsOfActions, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// Computer players join the people from the first game on, one to three of
// them at one of the strengths, and Options > Computer Opponents changes them
// now and then.
class WithComputerOpponents : public RandomPlayer,
                              public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(WithComputerOpponents, KeepEveryInvariant) {
    Play({GetParam(), ComputerActions, {}, 0, true});
    if (HasFailure() || Shortened())
        return;
    EXPECT_EQ(ActionsDone(), ComputerActions);
    // The run is biased towards finishing games, so every seed ends one with computers.
    EXPECT_GE(GamesWithComputers(), 1) << "replay with: " << Replayed();
}

INSTANTIATE_TEST_SUITE_P(RandomPlay, WithComputerOpponents, ::testing::Values(21u, 24u, 27u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

enum class EndingQuestion { Quit, QuitGame, PlayAgain };

struct Ending {
    const char* name;
    EndingQuestion question;
    std::uint32_t seed;
    int warmUp;
};

// Names the case in test listings rather than dumping its bytes.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name << " with seed " << ending.seed;
}

QString QuestionText(EndingQuestion question) {
    switch (question) {
    case EndingQuestion::Quit:
        return QuitText;
    case EndingQuestion::QuitGame:
        return QuitGameText;
    case EndingQuestion::PlayAgain:
        return PlayAgainText;
    }
    return {};
}

class EndingAnswers : public RandomPlayer, public ::testing::WithParamInterface<Ending> {};

// The answers that end the program, given at random once allowed: the window
// closes after the first of them and at no other time, and stays closed.
TEST_P(EndingAnswers, CloseTheWindow) {
    const Ending& ending = GetParam();
    Play({ending.seed, EndingActions, QuestionText(ending.question), ending.warmUp});
    if (HasFailure())
        return;
    if (Shortened())
        return;
    ASSERT_TRUE(Closed()) << "no ending answer was given in " << ActionsDone()
                          << " actions; replay with: " << Replayed();
    EXPECT_TRUE(window->isHidden());
    const int runs = DialogRuns();
    QCoreApplication::processEvents();
    EXPECT_EQ(DialogRuns(), runs) << "a closed window asked for players";
    EXPECT_TRUE(window->isHidden());
}

INSTANTIATE_TEST_SUITE_P(RandomPlay, EndingAnswers,
                         ::testing::Values(Ending{"Exit", EndingQuestion::Quit, 11, 300},
                                           Ending{"QuitTheGame", EndingQuestion::QuitGame, 12, 300},
                                           Ending{"NoMoreGames", EndingQuestion::PlayAgain, 13, 0}),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

// Thousands of random player actions through the real main window, each seeded
// case replayable from its seed, with the game's invariants checked after
// every action against a model of what the action should have done.

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <deque>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/HelpViewer.h"
#include "base/Bidi.h"
#include "game/Tie.h"
#include "game/Winner.h"
#include "rules/CategoryScoring.h"
#include "rules/Totals.h"
#include "scorecard/ScorecardPanel.h"
#include "storage/HighScoreTable.h"
#include "tests/support/GameTexts.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/RandomChoice.h"
#include "tests/support/RandomMessageBoxes.h"
#include "tests/support/RandomModalRunner.h"

using namespace fivaro;
using namespace fivaro::testing;

namespace {

using Kind = RandomMessageBoxes::Kind;
using Boxes = std::vector<std::pair<Kind, QString>>;

constexpr int CellCount = CategoryCount * ColumnCount;
constexpr int Dice = 5;
constexpr int TableRows = 10;
constexpr int DefaultActions = 2500;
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

// What the game should hold, kept by the test from the actions and the answers.
struct PlayerModel {
    std::string name;
    std::array<std::int16_t, CellCount> scores{};
    std::array<bool, CellCount> marks{};
    bool played = false; // has ended a turn in this game: the tab shows the total

    void Clear() {
        scores.fill(EmptyCell);
        marks.fill(false);
        played = false;
    }
    bool Full() const {
        return std::none_of(scores.begin(), scores.end(),
                            [](std::int16_t score) { return score == EmptyCell; });
    }
};

struct TableRow {
    std::string name;
    std::int16_t score = 0;
    bool dated = false; // entered by a game, so it carries a date
};

struct UndoableEntry {
    int player = 0;
    int cell = 0;
    int rolls = 0;
    bool played = false;
};

// The options as the settings file holds them.
struct FileOptions {
    bool keepSelected = false;
    bool suggestions = false;
    bool quickRoll = false;
};

struct Model {
    std::vector<PlayerModel> players;
    // False between games: after an end of game whose high scores could not be written.
    bool gameOn = true;
    int turn = 0;
    int rolls = 0;
    bool diceShown = false;
    bool undoEnabled = false;
    std::array<bool, Dice> selected{};
    bool rollSelected = true;
    bool quickRoll = false;
    bool suggestions = false;
    std::optional<UndoableEntry> undoable;
    // The two player fields, filled when a turn starts.
    QString current, next;
    std::vector<TableRow> table; // empty while the file has no table
    int tableVersion = 0;
    FileOptions file;
    // A folder stands where the settings file is: nothing can be read or written.
    bool blocked = false;
    bool closed = false;
};

// What one action may do beyond the model, for the checks that look back at
// the state before it.
struct ActionEffects {
    Boxes boxes;              // the boxes the main window itself should have shown, in order
    bool helpMayFail = false; // Help > Contents: its error box, if no help file is found
    bool reset = false;       // a new game began: every card is empty again
    std::optional<std::pair<int, int>> entered; // the one cell an entry may fill
    std::optional<std::pair<int, int>> undone;  // the one cell an undo may empty
    bool suggestionsExact = false;
    bool suggestionsCleared = false;
};

struct Seen {
    bool hidden = false;
    int tabs = 0;
    int onView = -1;
    std::vector<TPlayerScores> cards;
    QStringList captions;
    QString current, next;
    bool nextUpShown = false;
    int rolls = 0;
    bool rollEnabled = false;
    QString rollText;
    DiceFaces faces{};
    std::array<bool, Dice> diceHidden{}, diceSelected{};
    bool undo = false, rollMode = false, keepMode = false, quickRoll = false, suggestions = false;
    std::array<QColor, CategoryCount> categoryColours{};
    std::array<QString, CellCount> cellTexts;
    std::array<QColor, CellCount> cellColours{};
    std::vector<QString> totals;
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
    BlockSettings // not a player's action: the settings file becomes unwritable, or writable again
};

// Chaos: any action at all. Play: mostly what finishes a game. Loaded: play
// with the dice set after the roll, the same faces for the same cell on every
// card, so that the players of a game tie, later games tie with the table's
// rows, and five alike come often enough for the bonus Fivaros.
enum class Regime { Chaos, Play, Loaded };

struct LoadedEntry {
    int cell = 0;
    DiceFaces faces{};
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
        runner_->writeRefusal = [this]() -> std::optional<QString> {
            if (model_.blocked)
                return WriteRefusal();
            return std::nullopt;
        };
        boxes_->SetYesChance(ClearQuestion, 0.4);
        SetRegime(Regime::Chaos);
        if (!plan_.ending.isEmpty() && plan_.warmUp == 0)
            AllowEnding();

        Start();
        if (!HasFailure() && problems_.empty())
            for (action_ = 1; action_ <= plan_.actions && !model_.closed; ++action_) {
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
                      << " entries, " << bonusFivaros_ << " bonus Fivaros, " << gamesCompleted_
                      << " games completed, " << ties_ << " tied\n";
        RecordProperty("seed", static_cast<int>(plan_.seed));
        RecordProperty("games", gamesCompleted_);
    }

    int GamesCompleted() const { return gamesCompleted_; }
    int ActionsDone() const { return action_ - 1; }
    bool Shortened() const { return shortened_; }
    bool Closed() const { return model_.closed; }
    int DialogRuns() const { return runner_->runs; }
    std::string Replayed() const { return ReplayCommand(std::nullopt); }

    // The window holds on to the doubles, which go before the fixture's members.
    void TearDown() override { window.reset(); }

private:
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

    void Start() {
        window = std::make_unique<TfrmFivaro>(FivaroServices{
            *boxes_, *runner_, SettingsFile(SettingsPath()), FaceGenerator(plan_.seed)});
        panel_ = &Find<ScorecardPanel>("pnlScoreCard");
        QObject::connect(window.get(), &TfrmFivaro::PassRolled, window.get(),
                         [this](int pass) { BetweenPasses(pass); });
        window->show();
        Trace(QString("#0 start, seed %1").arg(plan_.seed));

        action_ = 0;
        Begin();
        window->FormActivate();
        // The showing of the window asked for the start-up sequence as well;
        // it must find the players entered and do nothing.
        QCoreApplication::processEvents();
        if (runner_->runs != 1)
            Problem("the start-up opened " + std::to_string(runner_->runs) + " dialogs, not 1");
        NewPlayers(effects_);
        Finish();
    }

    void Begin() {
        boxes_->shown.clear();
        runner_->Clear();
        effects_ = ActionEffects{};
        before_ = model_.closed ? Seen{} : Observe();
    }

    void Finish() {
        if (!HasFailure())
            Check();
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
            runner_->maxPlayers = 3;
            runner_->quitChance = 0.02;
        } else {
            regimeLength_ = random_->Between(80, 250);
            boxes_->SetYesChance(SatisfiedText, 0.5);
            boxes_->SetYesChance(SamePlayersText, 0.5);
            runner_->maxPlayers = 8;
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
    // often five alike, often faces that suit the category, else any.
    void MakeLoadedPlan() {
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
            const auto category = AllCategories[Index(cell / ColumnCount)];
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
        const PlayerModel& player = model_.players[Index(model_.turn)];
        for (const LoadedEntry& entry : loadedPlan_)
            if (player.scores[Index(entry.cell)] == EmptyCell)
                return entry;
        return std::nullopt;
    }

    int Players() const { return static_cast<int>(model_.players.size()); }

    int OpenCellOnView() {
        std::vector<int> open;
        const int view = Tabs().currentIndex();
        for (int cell = 0; cell < CellCount; ++cell)
            if (model_.players[static_cast<std::size_t>(view)].scores[Index(cell)] == EmptyCell)
                open.push_back(cell);
        return open.empty() ? random_->Below(CellCount) : random_->Pick(open);
    }

    Choice ChooseChaos() {
        if (model_.blocked && random_->Chance(0.08))
            return {Act::BlockSettings};
        std::vector<int> weights{22, 16, 16, 8, 5, 3, 3, 2, 3, 1, 1, 1, 1, 1, 1};
        if (model_.blocked) {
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
            return {act, random_->Below(Dice)};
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
        const bool loaded = regime_ == Regime::Loaded;
        if (model_.blocked)
            return {Act::BlockSettings};
        // A loaded game starts afresh, so that every card follows the plan.
        if (Players() > 3 || (loaded && !loadedGameStarted_) || !model_.gameOn)
            return {Act::NewGame};
        if (random_->Chance(0.05)) {
            const Choice other = ChooseChaos();
            if (other.act != Act::NewGame && other.act != Act::Exit &&
                other.act != Act::BlockSettings && !(loaded && other.act == Act::DoubleClick))
                return other;
        }
        if (Tabs().currentIndex() != model_.turn)
            return {Act::SelectTab, model_.turn};
        if (model_.rolls == 0)
            return {Act::Roll};
        if (model_.rolls < 3 && random_->Chance(0.5)) {
            // Mostly a roll that the mode allows; now and then one it refuses.
            const auto marked = std::count(model_.selected.begin(), model_.selected.end(), true);
            const bool refused = model_.rollSelected ? marked == 0 : marked == Dice;
            if (random_->Chance(0.4) || (refused && random_->Chance(0.9)))
                return {Act::ClickDie, random_->Below(Dice)};
            return {Act::Roll};
        }
        if (loaded)
            if (const auto entry = NextLoadedEntry())
                return {Act::DoubleClick, entry->cell, entry->faces};
        return {Act::DoubleClick, OpenCellOnView()};
    }

    // ---- acting ----

    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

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
        const std::size_t index = effects_.boxes.size();
        effects_.boxes.emplace_back(kind, text);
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
            }
            DoDoubleClick(choice.target);
            break;
        case Act::SelectTab:
            Trace(QString("#%1 select tab %2").arg(action_).arg(choice.target));
            if (choice.target != Tabs().currentIndex())
                effects_.suggestionsCleared = true;
            SelectTab(choice.target);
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
            if (model_.suggestions)
                effects_.suggestionsExact = true;
            else
                effects_.suggestionsCleared = true;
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
                model_.closed = true;
            break;
        case Act::About:
            Trace(QString("#%1 About").arg(action_));
            Trigger("AboutFivaro1");
            break;
        case Act::Contents:
            Trace(QString("#%1 Help Contents").arg(action_));
            Trigger("Contents1");
            effects_.helpMayFail = true;
            break;
        case Act::BlockSettings:
            BlockSettings(!model_.blocked);
            break;
        }
        if (runner_->tableCleared) {
            model_.table.clear();
            ++model_.tableVersion;
        }
        Finish();
    }

    // A click where the die stands on the table, as a player would click: a
    // hidden die is not there to be clicked.
    void ClickDieOnTable(int die) {
        TMhDice& target = Die(die + 1);
        if (!target.isHidden() && random_->Chance(0.2)) {
            // Space on the die that has the focus marks it as a click does.
            target.setFocus();
            QTest::keyClick(&target, Qt::Key_Space);
        } else {
            const QPoint where = target.mapTo(window.get(), target.rect().center());
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, where);
        }
        if (model_.diceShown)
            model_.selected[Index(die)] = !model_.selected[Index(die)];
    }

    QString WriteRefusal() const {
        return "Unable to write to " + SettingsFile(SettingsPath()).Path();
    }

    // Each option is stored as it changes; an unwritable file says so and
    // keeps the old value, while the option takes effect all the same.
    void StoreOption(bool& inFile, bool value) {
        if (model_.blocked)
            Expect(Kind::Error, WriteRefusal());
        else
            inFile = value;
    }

    void ChooseMode(bool roll) {
        Trigger(roll ? "ROLLselecteddice1" : "KEEPselecteddice1");
        model_.rollSelected = roll;
        StoreOption(model_.file.keepSelected, !roll);
    }

    void ToggleQuickRoll() {
        Trigger("QuickRoll1");
        model_.quickRoll = !model_.quickRoll;
        StoreOption(model_.file.quickRoll, model_.quickRoll);
    }

    void ToggleSuggestions() {
        Trigger("Scoringsuggestions1");
        model_.suggestions = !model_.suggestions;
        StoreOption(model_.file.suggestions, model_.suggestions);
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
        model_.blocked = block;
    }

    void DoRoll() {
        const bool enabled = RollButton().isEnabled();
        const int rollsBefore = model_.rolls;
        const DiceFaces facesBefore = window->DiceValues();
        const std::array<bool, Dice> marked = model_.selected;
        const int markedCount = static_cast<int>(std::count(marked.begin(), marked.end(), true));
        const bool rollSelected = model_.rollSelected;
        const int passesWanted = model_.quickRoll ? 1 : 7;
        Trace(QString("#%1 Roll (%2 rolled, %3 marked, %4%5)")
                  .arg(action_)
                  .arg(rollsBefore)
                  .arg(markedCount)
                  .arg(rollSelected ? "ROLL" : "KEEP", enabled ? "" : ", button disabled"));

        passes_ = 0;
        disturbed_ = false;
        inRoll_ = true;
        Roll();
        inRoll_ = false;
        if (window->IsRolling())
            Problem("the window still says it is rolling after the roll");
        if (!enabled) {
            if (passes_ != 0)
                Problem("a disabled Roll button rolled");
            return;
        }

        model_.undoEnabled = false;
        model_.diceShown = true;
        const bool refused = rollsBefore > 0 && ((rollSelected && markedCount == 0) ||
                                                 (!rollSelected && markedCount == Dice));
        if (refused) {
            Expect(Kind::Information, rollSelected ? NoDiceSelectedText : AllDiceSelectedText);
            if (passes_ != 0)
                Problem("a refused roll made " + std::to_string(passes_) + " passes");
            if (window->DiceValues() != facesBefore)
                Problem("a refused roll changed the faces");
        } else {
            ++model_.rolls;
            if (passes_ != passesWanted)
                Problem("a roll made " + std::to_string(passes_) + " passes, not " +
                        std::to_string(passesWanted));
            const DiceFaces faces = window->DiceValues();
            for (int die = 0; die < Dice && !disturbed_; ++die) {
                // A die keeps its face when the mode and its mark spare it; on
                // a turn's first roll every unmarked die rolls.
                const bool kept =
                    marked[Index(die)] ? !rollSelected : rollSelected && rollsBefore > 0;
                if (kept && faces[Index(die)] != facesBefore[Index(die)])
                    Problem("die " + std::to_string(die + 1) + " should have kept its face " +
                            std::to_string(facesBefore[Index(die)]) + " but shows " +
                            std::to_string(faces[Index(die)]));
            }
        }
        model_.selected.fill(false);
        effects_.suggestionsExact = model_.suggestions;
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
        if (RollButton().isEnabled())
            Problem("the Roll button is enabled during a roll");
        if (Action("Undo1").isEnabled())
            Problem("Undo is enabled during a roll");
        if (!window->IsRolling())
            Problem("the window does not know it is rolling");
        if (random_->Chance(0.12)) {
            const int die = random_->Below(Dice);
            Trace(QString("    pass %1: click die %2").arg(pass).arg(die + 1));
            ClickDieOnTable(die);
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

    void DoDoubleClick(int cell) {
        ScoreCellLabel* label = panel_->Cells()[Index(cell)];
        const int view = Tabs().currentIndex();
        const DiceFaces faces = window->DiceValues();
        Trace(QString("#%1 double click %2 on tab %3 (turn of %4, %5 rolled)")
                  .arg(action_)
                  .arg(label->objectName())
                  .arg(view)
                  .arg(model_.turn)
                  .arg(model_.rolls));
        pendingCell_ = cell;
        atQuestion_.reset();
        DoubleClick(label->objectName());
        pendingCell_.reset();
        if (!model_.gameOn)
            return; // between games no entry is taken, and nothing is said

        PlayerModel& player = model_.players[Index(model_.turn)];
        if (view != model_.turn) {
            Expect(Kind::Information, NotYourCardText);
            return;
        }
        if (model_.rolls == 0) {
            Expect(Kind::Information, NotRolledText);
            return;
        }
        if (player.scores[Index(cell)] != EmptyCell) {
            Expect(Kind::Information, AlreadyScoredText);
            return;
        }

        const Category category = label->CellCategory();
        const int score = CategoryScore(category, faces);
        const bool fiveAlike = std::all_of(faces.begin(), faces.end(),
                                           [&faces](int face) { return face == faces[0]; });
        const int fivaroRow = (static_cast<int>(Category::Fivaro) - 1) * ColumnCount;
        bool fivarosFilled = true;
        for (int column = 0; column < ColumnCount; ++column)
            fivarosFilled = fivarosFilled && player.scores[Index(fivaroRow + column)] != EmptyCell;
        const bool mark = category != Category::Fivaro && score != 0 && fiveAlike && fivarosFilled;

        effects_.suggestionsCleared = true;
        model_.selected.fill(false);
        model_.undoEnabled = true;
        const bool several = Players() > 1;
        if (several && atQuestion_) {
            // The question comes once the entry and its totals are on the
            // card and the dice are off the table.
            PlayerModel entered = player;
            entered.scores[Index(cell)] = static_cast<std::int16_t>(score);
            entered.marks[Index(cell)] = mark;
            const QString total = Number(TotalsOf(entered).GrandTotal);
            if (atQuestion_->cell != Number(score) || !atQuestion_->diceHidden ||
                atQuestion_->grandTotal != total)
                Problem("when asked to confirm, the cell showed " + Quoted(atQuestion_->cell) +
                        " and the grand total " + Quoted(atQuestion_->grandTotal) + ", not " +
                        std::to_string(score) + " and " + total.toStdString() + ", with the dice " +
                        (atQuestion_->diceHidden ? "hidden" : "shown"));
        }
        if (several && !Expect(Kind::Confirm, SatisfiedText)) {
            model_.diceShown = true;
            model_.undoable.reset();
            return;
        }

        effects_.entered = std::pair{model_.turn, cell};
        player.scores[Index(cell)] = static_cast<std::int16_t>(score);
        player.marks[Index(cell)] = mark;
        ++entries_;
        bonusFivaros_ += mark ? 1 : 0;
        if (several)
            model_.undoable.reset();
        else
            model_.undoable = UndoableEntry{model_.turn, cell, model_.rolls, player.played};
        player.played = true;
        model_.undoEnabled = !several;
        model_.diceShown = false;
        if (model_.turn == Players() - 1 && player.Full()) {
            GameOver();
        } else {
            model_.turn = (model_.turn + 1) % Players();
            model_.rolls = 0;
            ShowCurrentPlayer();
        }
    }

    // The player fields take the captions when a turn starts.
    void ShowCurrentPlayer() {
        const int n = Players();
        model_.current = CaptionOf(model_.players[Index(model_.turn)]);
        model_.next = n > 1 ? CaptionOf(model_.players[Index((model_.turn + 1) % n)]) : "";
    }

    void GameOver() {
        ++gamesCompleted_;
        Trace(QString("-- game %1 completed by %2 player(s)").arg(gamesCompleted_).arg(Players()));
        model_.undoEnabled = false;

        std::vector<std::int16_t> totals;
        for (const PlayerModel& player : model_.players)
            totals.push_back(TotalsOf(player).GrandTotal);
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
                    named << QString::fromStdString(model_.players[i].name);
            QString joined = named.front();
            for (qsizetype i = 1; i < named.size(); ++i)
                joined += (i + 1 == named.size() ? " and " : ", ") + named[i];
            if (!ShowsNames(result.named, joined))
                Problem("the result dialog names " + Quoted(result.named) + ", not " +
                        Quoted(joined));
        }

        if (model_.blocked) {
            // The table cannot be written: the sequence stops there and the
            // finished game stays on the screen until a new game.
            Expect(Kind::Error, WriteRefusal());
            model_.gameOn = false;
            return;
        }
        if (model_.table.empty())
            model_.table.assign(TableRows, TableRow{" --- ", 0, false});
        for (std::size_t i = 0; i < model_.players.size(); ++i) {
            // A total goes in front of the first row that scores less.
            const auto lower =
                std::find_if(model_.table.begin(), model_.table.end(),
                             [&](const TableRow& row) { return row.score < totals[i]; });
            if (lower != model_.table.end())
                model_.table.insert(lower, TableRow{model_.players[i].name, totals[i], true});
        }
        model_.table.resize(TableRows);
        ++model_.tableVersion;

        if (!Expect(Kind::AskInformation, PlayAgainText)) {
            model_.closed = true;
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
        QString flat = letters(shown);
        const QChar ellipsis(0x2026);
        if (flat.endsWith(ellipsis))
            flat.chop(1);
        return !flat.isEmpty() && letters(names).startsWith(flat);
    }

    // NewGame: the same players again on empty cards, or new players.
    void StartOver() {
        effects_.reset = true;
        model_.gameOn = true;
        model_.rolls = 0;
        model_.turn = 0;
        model_.undoEnabled = false;
        model_.undoable.reset();
        if (Expect(Kind::Confirm, SamePlayersText)) {
            for (PlayerModel& player : model_.players)
                player.Clear();
            if (runner_->players)
                Problem("playing with the same players opened the New Game dialog");
            ShowCurrentPlayer();
            return;
        }
        NewPlayers(effects_);
    }

    void NewPlayers(ActionEffects& effects) {
        effects.reset = true;
        if (!runner_->players) {
            // Only the quit question answered Yes leaves the dialog without players.
            bool quit = false;
            for (const RandomMessageBoxes::Shown& box : boxes_->shown)
                quit = quit || (box.text == QuitGameText && box.yes);
            if (quit)
                model_.closed = true;
            else
                Problem("no New Game dialog asked for the new players");
            return;
        }
        model_.players.clear();
        for (const std::string& name : *runner_->players) {
            PlayerModel player;
            player.name = name;
            player.Clear();
            model_.players.push_back(player);
        }
        // The options were read from the file before the dialog opened.
        const FileOptions read = model_.blocked ? FileOptions{} : model_.file;
        model_.rollSelected = !read.keepSelected;
        model_.suggestions = read.suggestions;
        model_.quickRoll = read.quickRoll;
        model_.gameOn = true;
        ShowCurrentPlayer();
        Trace(QString("-- %1 player(s)").arg(model_.players.size()));
    }

    void DoUndo() {
        Trace(
            QString("#%1 Undo (%2)").arg(action_).arg(model_.undoEnabled ? "enabled" : "disabled"));
        Trigger("Undo1");
        if (!model_.undoEnabled)
            return;
        if (model_.undoable) {
            const UndoableEntry entry = *model_.undoable;
            PlayerModel& player = model_.players[Index(entry.player)];
            player.scores[Index(entry.cell)] = EmptyCell;
            player.marks[Index(entry.cell)] = false;
            player.played = entry.played;
            model_.rolls = entry.rolls;
            model_.turn = entry.player;
            model_.current = CaptionOf(player);
            effects_.undone = std::pair{entry.player, entry.cell};
        }
        model_.undoable.reset();
        model_.undoEnabled = false;
        model_.diceShown = true;
    }

    // ---- looking ----

    static TPlayerScores CardOf(const PlayerModel& player) {
        TPlayerScores card = NewPlayerCard(player.name);
        for (int cell = 0; cell < CellCount; ++cell) {
            const Category category = AllCategories[Index(cell / ColumnCount)];
            const Column column = AllColumns[Index(cell % ColumnCount)];
            card.Score(category, column) = player.scores[Index(cell)];
            if (std::int16_t* mark = card.Mark(category, column))
                *mark = player.marks[Index(cell)] ? Marked : Unmarked;
        }
        return card;
    }

    static CardTotals TotalsOf(const PlayerModel& player) {
        TPlayerScores card = CardOf(player);
        return ComputeTotals(card);
    }

    static std::vector<int> TotalValues(const CardTotals& totals) {
        std::vector<int> values;
        for (const Triple* row :
             {&totals.USTotal, &totals.Bonus, &totals.USGTotal, &totals.LSTotal,
              &totals.USTotalXfer, &totals.ULSTotal, &totals.ComboTotal, &totals.BonusFV})
            values.insert(values.end(), row->begin(), row->end());
        values.push_back(totals.GrandTotal);
        return values;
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

    Seen Observe() const {
        Seen seen;
        seen.hidden = window->isHidden();
        const QTabBar& tabs = Tabs();
        seen.tabs = tabs.count();
        seen.onView = tabs.currentIndex();
        for (int tab = 0; tab < seen.tabs; ++tab) {
            seen.captions << tabs.tabText(tab);
            const auto* card = tabs.tabData(tab).value<TPlayerScores*>();
            seen.cards.push_back(card ? *card : TPlayerScores{});
        }
        seen.current = LabelText("txtCurrentPlayer");
        seen.next = LabelText("txtNextUp");
        seen.nextUpShown = !Find<QLabel>("lblNextUp").isHidden();
        seen.rolls = window->Rolls();
        seen.rollEnabled = RollButton().isEnabled();
        seen.rollText = RollButton().text();
        seen.faces = window->DiceValues();
        for (int die = 0; die < Dice; ++die) {
            seen.diceHidden[Index(die)] = Die(die + 1).isHidden();
            seen.diceSelected[Index(die)] = Selected(die + 1);
        }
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

    QString CaptionOf(const PlayerModel& player) const {
        const QString name = QString::fromStdString(player.name);
        return player.played ? IsolatedName(name) + " (" + Number(TotalsOf(player).GrandTotal) + ")"
                             : name;
    }

    // ---- checking ----

    void Check() {
        CheckBoxes();
        if (model_.closed) {
            if (!window->isHidden())
                Problem("the window is still open after the answer that ends the program");
            CheckFile();
            return;
        }
        const Seen now = Observe();
        if (now.hidden) {
            Problem("the window closed although no answer ended the program");
            return;
        }
        CheckCards(now);
        CheckFilledCellsStay(now);
        if (!problems_.empty())
            return;
        CheckCaptions(now);
        CheckGrid(now);
        CheckRolling(now);
        CheckSuggestions(now);
        CheckFile();
    }

    void CheckBoxes() {
        Boxes seen;
        for (const RandomMessageBoxes::Shown& box : boxes_->shown)
            if (!box.inDialog)
                seen.emplace_back(box.kind, box.text);
        Boxes expected = effects_.boxes;
        if (effects_.helpMayFail && seen.size() == 1)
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

    void CheckCards(const Seen& now) {
        if (now.tabs != Players()) {
            Problem("the strip has " + std::to_string(now.tabs) + " tabs for " +
                    std::to_string(Players()) + " players");
            return;
        }
        for (int p = 0; p < now.tabs; ++p) {
            const TPlayerScores& card = now.cards[Index(p)];
            const PlayerModel& player = model_.players[Index(p)];
            const std::string who =
                "player " + std::to_string(p) + " " + Quoted(QString::fromStdString(player.name));
            if (card.Name != player.name)
                Problem(who + ": the card is named " + Quoted(QString::fromStdString(card.Name)));
            for (int cell = 0; cell < CellCount; ++cell) {
                const Category category = AllCategories[Index(cell / ColumnCount)];
                const Column column = AllColumns[Index(cell % ColumnCount)];
                const bool marked = card.Mark(category, column) != Unmarked;
                if (card.Score(category, column) != player.scores[Index(cell)] ||
                    marked != player.marks[Index(cell)])
                    Problem(who + ": cell " +
                            panel_->Cells()[Index(cell)]->objectName().toStdString() + " holds " +
                            std::to_string(card.Score(category, column)) +
                            (marked ? " marked" : "") + ", not " +
                            std::to_string(player.scores[Index(cell)]) +
                            (player.marks[Index(cell)] ? " marked" : ""));
            }
            TPlayerScores copy = card;
            const std::int16_t total = ComputeTotals(copy).GrandTotal;
            if (card.TotalScore != total)
                Problem(who + ": the card's TotalScore is " + std::to_string(card.TotalScore) +
                        " while its totals make " + std::to_string(total));
        }
    }

    // Independent of the model: a filled cell keeps its score but for the undo
    // of that very entry or a new game, and only an entry fills a cell.
    void CheckFilledCellsStay(const Seen& now) {
        if (before_.tabs == 0 || before_.hidden)
            return;
        if (effects_.reset) {
            for (const TPlayerScores& card : now.cards)
                for (Category category : AllCategories)
                    for (Column column : AllColumns)
                        if (!card.IsEmpty(category, column))
                            Problem("a new game began with a filled cell on " + card.Name +
                                    "'s card");
            return;
        }
        if (now.tabs != before_.tabs) {
            Problem("the players changed without a new game");
            return;
        }
        for (int p = 0; p < now.tabs; ++p)
            for (int cell = 0; cell < CellCount; ++cell) {
                const Category category = AllCategories[Index(cell / ColumnCount)];
                const Column column = AllColumns[Index(cell % ColumnCount)];
                const std::int16_t was = before_.cards[Index(p)].Score(category, column);
                const std::int16_t is = now.cards[Index(p)].Score(category, column);
                if (was == is)
                    continue;
                const std::pair<int, int> where{p, cell};
                const std::string name = panel_->Cells()[Index(cell)]->objectName().toStdString();
                if (was != EmptyCell && !(is == EmptyCell && effects_.undone == where))
                    Problem("filled cell " + name + " of player " + std::to_string(p) +
                            " changed from " + std::to_string(was) + " to " + std::to_string(is));
                if (was == EmptyCell && effects_.entered != where)
                    Problem("cell " + name + " of player " + std::to_string(p) +
                            " was filled without being entered");
            }
    }

    void CheckCaptions(const Seen& now) {
        for (int p = 0; p < now.tabs; ++p) {
            const QString wanted = EscapedCaption(CaptionOf(model_.players[Index(p)]));
            if (now.captions[Index(p)] != wanted)
                Problem("tab " + std::to_string(p) + " reads " + Quoted(now.captions[Index(p)]) +
                        ", not " + Quoted(wanted));
        }
        const int n = Players();
        if (now.current != model_.current)
            Problem("the current player shows " + Quoted(now.current) + ", not " +
                    Quoted(model_.current));
        if (now.next != model_.next)
            Problem("the next player shows " + Quoted(now.next) + ", not " + Quoted(model_.next));
        if (now.nextUpShown != (n > 1))
            Problem(std::string("\"Next Up:\" is ") + (now.nextUpShown ? "shown" : "hidden") +
                    " with " + std::to_string(n) + " players");
    }

    // The grid shows the card on view, and its totals are those of what it shows.
    void CheckGrid(const Seen& now) {
        if (now.onView < 0 || now.onView >= now.tabs) {
            Problem("no card is on view during a game");
            return;
        }
        const TPlayerScores& onView = now.cards[Index(now.onView)];
        TPlayerScores shown = NewPlayerCard("");
        for (int cell = 0; cell < CellCount; ++cell) {
            const ScoreCellLabel* label = panel_->Cells()[Index(cell)];
            const Category category = label->CellCategory();
            const Column column = label->CellColumn();
            const QString& text = now.cellTexts[Index(cell)];
            const std::string name = label->objectName().toStdString();
            if (text.isEmpty())
                continue;
            bool number = false;
            shown.Score(category, column) = static_cast<std::int16_t>(text.toInt(&number));
            if (!number)
                Problem("cell " + name + " shows " + Quoted(text));
            const QColor colour = now.cellColours[Index(cell)];
            if (colour == look::clRed && category != Category::Fivaro)
                *shown.Mark(category, column) = Marked;
            else if (colour != look::clBlack)
                Problem("cell " + name + " is drawn in " + colour.name().toStdString());
        }
        for (int cell = 0; cell < CellCount; ++cell) {
            const Category category = AllCategories[Index(cell / ColumnCount)];
            const Column column = AllColumns[Index(cell % ColumnCount)];
            if (shown.Score(category, column) != onView.Score(category, column) ||
                std::as_const(shown).Mark(category, column) != onView.Mark(category, column))
                Problem("the grid shows " + Quoted(now.cellTexts[Index(cell)]) + " in " +
                        panel_->Cells()[Index(cell)]->objectName().toStdString() +
                        " where the card on view holds " +
                        std::to_string(onView.Score(category, column)) +
                        (onView.Mark(category, column) != Unmarked ? " marked" : ""));
        }
        const std::vector<int> totals = TotalValues(ComputeTotals(shown));
        const std::vector<QLabel*> labels = TotalLabelsInOrder();
        for (std::size_t i = 0; i < totals.size(); ++i)
            if (now.totals[i] != Number(totals[i]))
                Problem(labels[i]->objectName().toStdString() + " shows " + Quoted(now.totals[i]) +
                        " where the cells shown make " + std::to_string(totals[i]));
    }

    void CheckRolling(const Seen& now) {
        if (now.rolls != model_.rolls || now.rolls < 0 || now.rolls > 3)
            Problem("RollCount is " + std::to_string(now.rolls) + ", not " +
                    std::to_string(model_.rolls));
        if (now.rollEnabled != (model_.gameOn && now.rolls < 3))
            Problem(std::string("the Roll button is ") +
                    (now.rollEnabled ? "enabled" : "disabled") + " after " +
                    std::to_string(now.rolls) + " rolls");
        if (now.rollEnabled && now.rollText != "&Roll #" + Number(now.rolls + 1))
            Problem("the Roll button reads " + Quoted(now.rollText) + " after " +
                    std::to_string(now.rolls) + " rolls");
        for (int die = 0; die < Dice; ++die) {
            const std::string which = "die " + std::to_string(die + 1);
            if (now.diceHidden[Index(die)] == model_.diceShown)
                Problem(which + (model_.diceShown ? " is hidden" : " is shown"));
            if (now.diceSelected[Index(die)] != model_.selected[Index(die)])
                Problem(which + (now.diceSelected[Index(die)] ? " is marked" : " is not marked"));
            if (now.faces[Index(die)] < 1 || now.faces[Index(die)] > 6)
                Problem(which + " shows " + std::to_string(now.faces[Index(die)]));
        }
        if (now.undo != model_.undoEnabled)
            Problem(std::string("Undo is ") + (now.undo ? "enabled" : "disabled"));
        if (now.rollMode == now.keepMode)
            Problem("both or neither of the two modes are checked");
        if (now.rollMode != model_.rollSelected)
            Problem(std::string("the mode is ") + (now.rollMode ? "ROLL" : "KEEP") +
                    " selected dice");
        if (now.quickRoll != model_.quickRoll)
            Problem("Quick Roll is checked wrongly");
        if (now.suggestions != model_.suggestions)
            Problem("Scoring suggestions is checked wrongly");
    }

    // A red category is worth entering with the dice and has an open cell on
    // the card on view; right after a roll or switching the option on, every
    // such category is red.
    void CheckSuggestions(const Seen& now) {
        for (int i = 0; i < CategoryCount; ++i) {
            const Category category = AllCategories[Index(i)];
            const QColor colour = now.categoryColours[Index(i)];
            bool open = false;
            for (int column = 0; column < ColumnCount; ++column)
                open = open || now.cellTexts[Index(i * ColumnCount + column)].isEmpty();
            const bool worth = open && CategoryScore(category, now.faces) > 0;
            const std::string name = std::string(CategoryCaption(category));
            if (colour != look::clRed && colour != look::clBlack)
                Problem(name + " is drawn in " + colour.name().toStdString());
            const bool red = colour == look::clRed;
            if (red && (!now.suggestions || !worth || effects_.suggestionsCleared))
                Problem(name + " is suggested" + (now.suggestions ? "" : " with the option off") +
                        (worth ? "" : " though not worth entering"));
            if (!red && worth && effects_.suggestionsExact)
                Problem(name + " is not suggested though worth entering");
        }
    }

    void CheckFile() {
        if (model_.blocked) {
            if (!QFileInfo(SettingsPath()).isDir())
                Problem("something replaced the folder in place of the settings file");
            return;
        }
        const QByteArray file = SettingsText();
        if (file == checkedFile_ && model_.tableVersion == checkedTableVersion_)
            return;
        checkedFile_ = file;
        checkedTableVersion_ = model_.tableVersion;

        const auto options = SectionKeys(file, "Options");
        const auto option = [&options](const char* key) {
            return KeyValue(options, key).value_or("0");
        };
        if (option("KeepSelected") != (model_.file.keepSelected ? "1" : "0"))
            Problem("the file holds KeepSelected=" + option("KeepSelected").toStdString());
        if (option("Suggestions") != (model_.file.suggestions ? "1" : "0"))
            Problem("the file holds Suggestions=" + option("Suggestions").toStdString());
        if (option("QuickRoll") != (model_.file.quickRoll ? "1" : "0"))
            Problem("the file holds QuickRoll=" + option("QuickRoll").toStdString());

        // The table: no keys, or all thirty, each once, matching the games played.
        const auto keys = SectionKeys(file, HighScoreSection);
        if (keys.empty()) {
            if (!model_.table.empty())
                Problem("the high-score table is missing");
            return;
        }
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
            return;
        }
        if (model_.table.empty()) {
            Problem("the high-score table is there though it was cleared");
            return;
        }
        const SettingsFile settings(SettingsPath());
        static const QRegularExpression datePattern("^[A-Z][a-z]{2} \\d{2}, \\d{4}$");
        for (int row = 1; row <= TableRows; ++row) {
            const TableRow& expected = model_.table[Index(row - 1)];
            bool number = false;
            const QString scoreText = *KeyValue(keys, "Score" + Number(row));
            const int score = scoreText.toInt(&number);
            const QString name = settings.ReadText(HighScoreSection, "Name" + Number(row), "?");
            const QString date = settings.ReadText(HighScoreSection, "Date" + Number(row), "?");
            const std::string where = "high-score row " + std::to_string(row);
            if (!number || score != expected.score)
                Problem(where + " scores " + Quoted(scoreText) + ", not " +
                        std::to_string(expected.score));
            if (name != QString::fromStdString(expected.name))
                Problem(where + " names " + Quoted(name) + ", not " +
                        Quoted(QString::fromStdString(expected.name)));
            if (expected.dated ? !datePattern.match(date).hasMatch() : date != " --- ")
                Problem(where + " is dated " + Quoted(date));
        }
    }

    // The dialog shows the table as the model has it, or empty after a Clear.
    void CheckHighScoresDialog(QDialog& dialog) {
        const bool empty = model_.blocked || runner_->tableCleared || model_.table.empty();
        for (int row = 1; row <= TableRows; ++row) {
            const auto text = [&dialog, row](const char* label) {
                const auto* found = dialog.findChild<QLabel*>(label + Number(row));
                return found ? found->text() : QString("(none)");
            };
            const TableRow expected =
                empty ? TableRow{" --- ", 0, false} : model_.table[Index(row - 1)];
            if (text("Player") != QString::fromStdString(expected.name) ||
                text("Score") != Number(expected.score) ||
                (!expected.dated && text("Date") != " --- "))
                ADD_FAILURE() << "the High Scores dialog shows row " << row << " as "
                              << Quoted(text("Player")) << " " << Quoted(text("Score")) << " "
                              << Quoted(text("Date")) << ", not "
                              << Quoted(QString::fromStdString(expected.name)) << " "
                              << expected.score;
        }
    }

    Plan plan_;
    bool tracing_ = false;
    bool shortened_ = false;
    std::optional<RandomChoice> random_;
    std::optional<RandomMessageBoxes> boxes_;
    std::optional<RandomModalRunner> runner_;
    ScorecardPanel* panel_ = nullptr;

    Model model_;
    ActionEffects effects_;
    Seen before_;
    std::vector<std::string> problems_;
    std::deque<QString> trace_;
    QByteArray checkedFile_ = "(never read)";
    int checkedTableVersion_ = -1;

    int action_ = 0;
    Regime regime_ = Regime::Chaos;
    int regimeActions_ = 0;
    int regimeLength_ = 0;
    int regimeGames_ = 0;
    int gamesCompleted_ = 0;
    int entries_ = 0;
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

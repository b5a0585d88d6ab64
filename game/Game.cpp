#include "game/Game.h"

#include <QCoreApplication>

#include <algorithm>

#include <optional>

#include "game/Hint.h"
#include "rules/PlayerNames.h"
#include "rules/Totals.h"

namespace fivaro {
namespace {

// The moves of a turn, which only whoever plays the turn may make.
bool IsMove(Input input) {
    return input == Input::Roll || input == Input::MarkDie || input == Input::Enter ||
           input == Input::Undo || input == Input::Hint;
}

QString RollRefusalText(RollRefusal refusal) {
    if (refusal == RollRefusal::NoDiceSelected)
        return Game::tr(
            "You cannot roll the dice because there are no dice selected and you have chosen to "
            "ROLL selected dice.  If you prefer to KEEP selected dice, select \"KEEP selected "
            "dice\" on the Options menu!");
    return Game::tr(
        "You cannot roll the dice because they are all selected and you have chosen to KEEP "
        "selected dice.  If you prefer to ROLL selected dice, choose \"ROLL selected dice\" on "
        "the Options menu!");
}

QString EntryRefusalText(EntryRefusal refusal) {
    switch (refusal) {
    case EntryRefusal::NotYourCard:
        return Game::tr("You aren't on your scorecard!  Please select your own card before "
                        "trying to score your roll.");
    case EntryRefusal::NotRolled:
        return Game::tr("You haven't even rolled yet!  You can't score until you roll the dice!");
    case EntryRefusal::AlreadyScored:
    case EntryRefusal::None:
        break;
    }
    return Game::tr("You have already scored a roll in this position.");
}

bool HasEntry(const TPlayerScores& card) {
    for (Category category : AllCategories)
        for (Column column : AllColumns)
            if (!card.IsEmpty(category, column))
                return true;
    return false;
}

// Holds the game in a phase for as long as something runs in it, and puts
// back the phase it came from however it ends.
class PhaseScope {
public:
    PhaseScope(Phase& phase, Phase during) : phase_(phase), before_(phase) { phase_ = during; }
    ~PhaseScope() { phase_ = before_; }
    PhaseScope(const PhaseScope&) = delete;
    PhaseScope& operator=(const PhaseScope&) = delete;

private:
    Phase& phase_;
    Phase before_;
};

} // namespace

Game::Game(DiceTable& dice, FaceGenerator& faces, MessageBoxes& boxes, ModalRunner& dialogs,
           GameHost& host)
    : rolling_(dice, faces), questions_(boxes, dialogs), host_(host) {
    // The Roll button is a person's: in a computer's turn it stays disabled.
    connect(&rolling_, &Rolling::RollButtonChanged, this, [this](int roll, bool enabled) {
        emit RollButtonChanged(roll, enabled && !(current_ >= 0 && players_.IsComputer(current_)));
    });
    connect(&scoring_, &Scoring::UndoAvailableChanged, this, &Game::UndoAvailableChanged);
}

bool Game::Allows(Input input, Sender sender) const {
    if (ending_ || questions_.Open() || !PhaseAllows(phase_, input))
        return false;
    const bool computersTurn = current_ >= 0 && players_.IsComputer(current_);
    if (IsMove(input))
        return (sender == Sender::Computer) == computersTurn;
    // A computer looks at its own card before it enters; everything else is the people's.
    return sender == Sender::Person || input == Input::ViewCard;
}

void Game::PrepareDice() {
    rolling_.RollAllDice();
    rolling_.DeselectAllDice();
    rolling_.SetRollCount(0);
}

void Game::ChoosePlayers() {
    if (!playerEntryPending_ || !Allows(Input::ChoosePlayers))
        return;
    ApplyOptions(host_.ReadOptions());
    bool start = false;
    {
        Questions::Scope open(questions_);
        start = host_.EnterPlayers(MaxPlayers - options_.computerOpponents);
    }
    if (!start || players_.Count() == 0) {
        host_.Quit();
        return;
    }
    playerEntryPending_ = false;
    AddComputers();
    BeginNewGame();
}

// The computer players join after the people, each named so that no person
// on the list has its name.
void Game::AddComputers() {
    int number = 1;
    for (int added = 0; added < options_.computerOpponents && players_.Count() < MaxPlayers;
         ++added) {
        QString name;
        do {
            name = number == 1 ? tr("Computer") : tr("Computer %1").arg(number);
            ++number;
        } while (players_.Contains(name));
        players_.Add(name, Plays::Computer);
    }
}

// The number of computers chosen counts for the next game however it
// begins: the same people keep their seats, in their order, and the
// computers join after them as chosen now.
void Game::SeatComputersAgain() {
    QStringList people;
    int computers = 0;
    for (int i = 0; i < players_.Count(); ++i) {
        if (players_.IsComputer(i))
            ++computers;
        else
            people << QString::fromStdString(players_.Card(i).Name);
    }
    if (computers ==
        std::min(options_.computerOpponents, MaxPlayers - static_cast<int>(people.size())))
        return;
    players_.Clear();
    for (const QString& name : people)
        players_.Add(name);
    AddComputers();
}

void Game::ApplyOptions(const Options& options) {
    options_ = options;
    for (Option option : AllOptions)
        PutInForce(option);
    emit OptionsChanged();
}

// What an option in force changes in the parts of the game, whether it comes
// from the file or from the menu. An option missing here is read where it is
// used.
void Game::PutInForce(Option option) {
    switch (option) {
    case Option::Suggestions:
        // The file may turn the option off before new players are entered
        // (another copy of the game changed it, or the file can no longer be
        // read); red names left from the last roll would then stay on their
        // cards with nothing to update them.
        if (options_.suggestions)
            ShowScoringSuggestions();
        else
            ClearScoringSuggestions();
        break;
    case Option::KeepSelected:
        // A stored value the game never writes checks neither mode, and the
        // mode in force stays as it was.
        if (options_.selection != ModeChecked::Neither)
            rolling_.SetRollSelected(options_.selection == ModeChecked::RollSelected);
        break;
    case Option::QuickRoll:
        rolling_.SetQuickRoll(options_.quickRoll);
        break;
    default:
        break;
    }
}

void Game::WriteOptions(const std::vector<Option>& which) {
    if (auto error = host_.WriteOptions(options_, which))
        questions_.Error(*error);
}

void Game::ChooseComputerOpponents() {
    if (!Allows(Input::Option))
        return;
    std::optional<OpponentsChoice> chosen;
    {
        Questions::Scope open(questions_);
        chosen = host_.ChooseOpponents({options_.computerOpponents, options_.computerStrength});
    }
    if (chosen)
        SetComputerOpponents(chosen->count, chosen->strength);
}

void Game::SetComputerOpponents(int count, Strength strength) {
    if (!Allows(Input::Option) || count < 0 || count > MaxComputerOpponents)
        return;
    options_.computerOpponents = count;
    options_.computerStrength = strength;
    emit OptionsChanged();
    log_->OptionsChanged(options_);
    WriteOptions({Option::ComputerOpponents, Option::ComputerStrength});
}

bool Game::OptionOn(Option option) const {
    bool Options::*value = OnOffValue(option);
    return value && options_.*value;
}

void Game::ChooseRollSelected(bool rollSelected) {
    if (!Allows(Input::Option)) {
        // The menu has checked the item by itself: it shows the game's choice again.
        emit OptionsChanged();
        return;
    }
    options_.selection = rollSelected ? ModeChecked::RollSelected : ModeChecked::KeepSelected;
    PutInForce(Option::KeepSelected);
    emit OptionsChanged();
    log_->OptionsChanged(options_);
    WriteOptions({Option::KeepSelected});
}

void Game::ToggleOption(Option option) {
    bool Options::*value = OnOffValue(option);
    if (!value)
        return;
    if (!Allows(Input::Option)) {
        // The item has flipped its check by itself: it shows the option in force again.
        emit OptionsChanged();
        return;
    }
    options_.*value = !(options_.*value);
    PutInForce(option);
    emit OptionsChanged();
    log_->OptionsChanged(options_);
    WriteOptions({option});
}

void Game::ShowHighScores() {
    if (!Allows(Input::HighScores))
        return;
    Questions::Scope open(questions_);
    host_.ShowHighScores();
}

void Game::ShowStatistics() {
    if (!Allows(Input::Statistics))
        return;
    Questions::Scope open(questions_);
    host_.ShowStatistics();
}

void Game::ShowReview() {
    if (!Allows(Input::Review))
        return;
    bool reviewed = false;
    {
        Questions::Scope open(questions_);
        reviewed = host_.ShowReview();
    }
    if (!reviewed)
        questions_.Information(tr("No game has been finished yet: there is nothing to review."));
}

void Game::ShowAbout() {
    if (!Allows(Input::About))
        return;
    Questions::Scope open(questions_);
    host_.ShowAbout();
}

void Game::ShowHelp() {
    if (!Allows(Input::Help))
        return;
    if (auto error = host_.ShowHelp())
        questions_.Error(*error);
}

void Game::Exit() {
    if (Allows(Input::Exit) && questions_.Confirm(tr("Are you sure you want to quit?")))
        host_.Quit();
}

void Game::BeginNewGame() {
    std::vector<LoggedSeat> seats;
    for (int i = 0; i < players_.Count(); ++i)
        seats.push_back(
            {QString::fromStdString(players_.Card(i).Name),
             players_.IsComputer(i) ? std::optional(options_.computerStrength) : std::nullopt});
    log_->Began(seats, options_);
    StartGame(0);
}

void Game::StartGame(int first) {
    scoring_.SetCanUndo(false);
    current_ = first;
    BeginTurn();
    SelectTab(first);
    rolling_.SetRollCount(0);
    ShowCurrentPlayer();
    emit GameStarted();
    UpdateContinue();
}

void Game::BeginTurn() {
    phase_ = players_.IsComputer(current_) ? Phase::ComputerTurn : Phase::Turn;
}

void Game::SelectTab(int index) {
    onView_ = index;
    emit TabSelected(index);
    ShowCardOnView();
    // Selecting the tab that is already selected clears the suggestions as
    // well: red names from the last game must not open the next one.
    ClearScoringSuggestions();
}

void Game::ViewCard(int index, Sender sender) {
    if (index < 0 || index >= players_.Count())
        return;
    if (!Allows(Input::ViewCard, sender)) {
        // The strip has moved by itself; it goes back to the card on view.
        if (onView_ < players_.Count())
            emit TabSelected(onView_);
        return;
    }
    onView_ = index;
    // The person's choice comes from the strip itself; a computer looking at
    // its own card moves the strip there, so that the selected tab and the
    // card on view always agree.
    if (sender == Sender::Computer)
        emit TabSelected(index);
    ShowCardOnView();
    ClearScoringSuggestions();
}

void Game::ShowCardOnView() {
    if (onView_ < players_.Count()) {
        // The totals, and so the card's TotalScore, are current whenever a card is shown.
        emit CardShown(onView_, ComputeTotals(players_.Card(onView_)));
    }
}

void Game::ShowCurrentPlayer() {
    const int count = players_.Count();
    emit CurrentPlayerChanged(players_.Caption(current_),
                              count > 1 ? players_.Caption((current_ + 1) % count) : QString());
}

void Game::Roll(Sender sender) {
    if (!Allows(Input::Roll, sender) || !rolling_.CanRoll())
        return;
    {
        PhaseScope rolling(phase_, Phase::Rolling);
        scoring_.SetCanUndo(false);
        const RollRefusal refusal = rolling_.StartRoll();
        if (refusal != RollRefusal::None)
            questions_.Information(RollRefusalText(refusal));
        else
            log_->Rolled(current_, rolling_.LastRolled(), rolling_.DiceValues());
        rolling_.FinishRoll();
        emit RollEnded();
        QCoreApplication::processEvents();
    }
    if (options_.suggestions)
        ShowScoringSuggestions();
    if (closeAfterRoll_) {
        closeAfterRoll_ = false;
        host_.Quit();
    }
}

void Game::ToggleDie(int die, Sender sender) {
    // A hidden die cannot be marked: between turns no die is.
    if (Allows(Input::MarkDie, sender) && rolling_.DieShown(die))
        rolling_.ToggleDie(die);
}

void Game::Enter(Category category, Column column, Sender sender) {
    if (!Allows(Input::Enter, sender))
        return;
    TPlayerScores& card = players_.Card(current_);
    const EntryRefusal refusal =
        CheckEntry(onView_ == current_, rolling_.RollCount(), card, category, column);
    if (refusal != EntryRefusal::None) {
        questions_.Information(EntryRefusalText(refusal));
        return;
    }

    scoring_.Enter(card, category, column, rolling_.DiceValues(), rolling_.RollCount(),
                   players_.Caption(current_));
    ShowCardOnView();
    rolling_.HideDice();
    ClearScoringSuggestions();
    rolling_.DeselectAllDice();

    if (sender == Sender::Computer) {
        // A computer's entry stands: no question, and nothing to take back.
        scoring_.SetCanUndo(false);
        emit ComputerEntered(current_, category, column, card.Score(category, column));
    } else if (players_.Count() > 1) {
        bool satisfied = false;
        {
            PhaseScope confirming(phase_, Phase::Confirming);
            satisfied = questions_.Confirm(tr("Are you satisfied with your scoring choice?"));
        }
        if (!satisfied) {
            RestoreUndoSnapshot();
            return;
        }
        scoring_.SetCanUndo(false);
    }
    std::optional<std::vector<int>> finalTotals;
    if (LastEntryMade()) {
        finalTotals.emplace();
        for (int i = 0; i < players_.Count(); ++i)
            finalTotals->push_back(players_.Card(i).TotalScore);
    }
    log_->Entered(current_, category, column, rolling_.DiceValues(), card.Score(category, column),
                  finalTotals);
    if (sender == Sender::Person)
        emit PersonEntered(category, column, card.Score(category, column), card.TotalScore);
    EndTurn();
}

bool Game::LastEntryMade() const {
    return current_ == players_.Count() - 1 && players_.Card(current_).IsFull();
}

const Scoring::Snapshot& Game::RestoreUndoSnapshot() {
    const Scoring::Snapshot& saved = scoring_.RestoreUndoSnapshot(players_.Card(current_));
    rolling_.SetRollCount(saved.rollCount);
    ShowCardOnView();
    // With one player the turn has already passed back to the same player and
    // the caption shows the total of the entry taken back: show it as it was.
    players_.SetCaption(current_, saved.caption);
    ShowCurrentPlayer();
    rolling_.ShowDice();
    return saved;
}

void Game::Undo() {
    if (!Allows(Input::Undo) || !scoring_.CanUndo())
        return;
    const Scoring::Snapshot& saved = RestoreUndoSnapshot();
    scoring_.SetCanUndo(false);
    log_->Undone(current_);
    UpdateContinue();
    emit Undone(saved.category, saved.column);
}

void Game::EndTurn() {
    players_.ShowTotal(current_);
    if (LastEntryMade()) {
        // The game is over whatever follows: no more rolls on its cards, and
        // no entry of it to take back. The panel shows the final totals.
        phase_ = Phase::Finishing;
        highScoresPending_ = true;
        rolling_.Stop();
        scoring_.SetCanUndo(false);
        ShowCurrentPlayer();
        FinishGame();
        return;
    }
    current_ = (current_ + 1) % players_.Count();
    BeginTurn();
    SelectTab(current_);
    ShowCurrentPlayer();
    rolling_.SetRollCount(0);
    emit TurnPassed();
    UpdateContinue();
}

void Game::FinishGame() {
    const GameResult result = Result();
    const TPlayerScores& leader = players_.Card(static_cast<int>(result.leader));
    {
        Questions::Scope open(questions_);
        resultShown_ = true;
        if (result.tied.empty()) {
            host_.ShowWinner(QString::fromStdString(leader.Name), leader.TotalScore);
        } else {
            QStringList names{QString::fromStdString(leader.Name)};
            for (std::size_t tied : result.tied)
                names << QString::fromStdString(players_.Card(static_cast<int>(tied)).Name);
            host_.ShowTie(names, leader.TotalScore);
        }
        resultShown_ = false;
    }

    std::optional<QString> error;
    if (highScoresPending_)
        error = RecordHighScores();
    // Told to end while the result stood or the table was written: the
    // program is on its way out, and nobody is left to answer.
    if (ending_)
        return;
    // Whatever follows, the finished game stays on the screen until another begins.
    if (error) {
        questions_.Error(*error);
        phase_ = Phase::Finished;
        UpdateContinue();
        return;
    }
    const bool again = questions_.AskInformation(tr("Would you like to play again?"));
    phase_ = Phase::Finished;
    UpdateContinue();
    if (again)
        NewGame();
    else
        host_.Quit();
}

std::optional<QString> Game::RecordHighScores() {
    // Cleared first: the write may wait for another copy's lock in an event
    // loop, and an end of the program meanwhile must not record it again.
    highScoresPending_ = false;
    // The high-score table is the people's.
    std::vector<PlayerFinal> finals;
    for (int i = 0; i < players_.Count(); ++i)
        if (!players_.IsComputer(i))
            finals.push_back({players_.Card(i).Name, players_.Card(i).TotalScore});
    return host_.RecordHighScores(finals);
}

GameResult Game::Result() const {
    std::vector<std::int16_t> totals;
    for (int i = 0; i < players_.Count(); ++i)
        totals.push_back(players_.Card(i).TotalScore);
    return FindGameResult(totals);
}

void Game::ResetCards() {
    phase_ = Phase::NoGame;
    players_.ResetCards();
    // The card on view shows that it is empty, while the question about the
    // next game is asked.
    ShowCardOnView();
    // The tab bar always keeps one tab selected; no game is going on until
    // the next one names the current player again.
    current_ = -1;
    emit CurrentPlayerChanged({}, {});
    UpdateContinue();
}

void Game::NewGame() {
    if (!Allows(Input::NewGame))
        return;
    ResetCards();
    // The game given up keeps nothing on the table: its dice would otherwise
    // stay marked into the new game's first turn.
    rolling_.HideDice();
    rolling_.DeselectAllDice();
    const bool samePlayers = questions_.Confirm(tr("Do you want to play with the same players?"));
    rolling_.SetRollCount(0);
    playerEntryPending_ = !samePlayers;
    if (samePlayers) {
        SeatComputersAgain();
        BeginNewGame();
        return;
    }
    players_.Clear();
    ChoosePlayers();
}

void Game::SetLog(GameLog& log) {
    log_ = &log;
    UpdateContinue();
}

bool Game::CanContinueGame() const {
    if (!Allows(Input::ContinueGame))
        return false;
    // A finished game is under way no more; in one going on, an entry that
    // stands would be lost.
    if (phase_ != Phase::Finished)
        for (int i = 0; i < players_.Count(); ++i)
            if (HasEntry(players_.Card(i)))
                return false;
    return log_->CanContinue();
}

void Game::UpdateContinue() {
    emit ContinueAvailableChanged(CanContinueGame());
}

void Game::ContinueGame() {
    if (!CanContinueGame())
        return;
    std::optional<ContinuedGame> continued = log_->Continue();
    if (!continued || continued->seats.empty() ||
        continued->cards.size() != continued->seats.size())
        return;
    players_.Clear();
    for (std::size_t seat = 0; seat < continued->seats.size(); ++seat) {
        const LoggedSeat& taken = continued->seats[seat];
        players_.Add(taken.name, taken.computer ? Plays::Computer : Plays::Person);
        const int index = players_.Count() - 1;
        players_.Card(index) = continued->cards[seat];
        ComputeTotals(players_.Card(index));
        // The caption tells the total of whoever has had a turn.
        if (HasEntry(players_.Card(index)))
            players_.ShowTotal(index);
    }
    playerEntryPending_ = false;
    ApplyOptions(continued->options);
    WriteOptions({AllOptions.begin(), AllOptions.end()});
    // The turn begins afresh, with no die on the table.
    rolling_.HideDice();
    rolling_.DeselectAllDice();
    StartGame(std::clamp(continued->current, 0, players_.Count() - 1));
}

void Game::Hint() {
    if (!Allows(Input::Hint))
        return;
    if (rolling_.RollCount() == 0)
        questions_.Hint(RollFirstText());
    else
        questions_.Hint(HintText(Advice(), rolling_.DiceValues(), rolling_.RollSelected()));
}

ExpertAdvice Game::Advice() const {
    return BestStep(players_.Card(current_), rolling_.DiceValues(), rolling_.RollCount());
}

void Game::ShowScoringSuggestions() {
    // Before the players are entered no card is on view to show them on.
    if (onView_ < players_.Count())
        emit SuggestionsChanged(SuggestedCategories(players_.Card(onView_), rolling_.DiceValues()));
}

void Game::ClearScoringSuggestions() {
    emit SuggestionsChanged(Suggested{});
}

bool Game::RequestClose() {
    // A player who closes the window on the result means to leave, and the
    // game is over: its totals go to the table, and nothing more is asked.
    if (resultShown_)
        EndNow();
    if (ending_)
        return true;
    if (phase_ == Phase::Rolling) {
        closeAfterRoll_ = true;
        return false;
    }
    if (questions_.Open())
        return false;
    // The program ends with the window: no computer plays on behind it.
    phase_ = Phase::NoGame;
    return true;
}

void Game::RecordFinishedGameNow() {
    // Nobody could answer a box about a refused write: the program may be
    // ending, and the game shown goes on as it was.
    if (highScoresPending_)
        RecordHighScores();
}

void Game::EndNow() {
    ending_ = true;
    // No computer plays on while the program winds down.
    phase_ = Phase::NoGame;
    RecordFinishedGameNow();
}

} // namespace fivaro

#include "game/ComputerTurns.h"

#include "game/Game.h"
#include "game/Hint.h"
#include "scorecard/CardWords.h"

namespace fivaro {
namespace {

constexpr std::chrono::milliseconds NormalPause{500};
constexpr std::chrono::milliseconds QuickPause{150};

} // namespace

ComputerTurns::ComputerTurns(Game& game) : game_(game) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ComputerTurns::StepNow);
    const auto turnBegins = [this] {
        marked_ = false;
        Schedule();
    };
    connect(&game_, &Game::GameStarted, this, turnBegins);
    connect(&game_, &Game::TurnPassed, this, turnBegins);
    connect(&game_, &Game::ComputerEntered, this,
            [this](int player, Category category, Column column, int score) {
                emit Said(tr("%1 enters %2 in %3, %4 column.")
                              .arg(Name(player), QString::number(score),
                                   CategoryName(category), ColumnWord(column)));
            });
}

std::chrono::milliseconds ComputerTurns::Pause(bool quickRoll) {
    return quickRoll ? QuickPause : NormalPause;
}

QString ComputerTurns::Name(int player) const {
    return QString::fromStdString(game_.Players().Card(player).Name);
}

void ComputerTurns::Schedule() {
    if (game_.CurrentPhase() == Phase::ComputerTurn)
        timer_.start(Pause(game_.QuickRoll()));
    else
        timer_.stop();
}

void ComputerTurns::StepNow() {
    timer_.stop();
    if (game_.CurrentPhase() != Phase::ComputerTurn)
        return;
    // A box or dialog a person opened meanwhile: the computer waits for it.
    if (!game_.Allows(Input::Roll, Sender::Computer) &&
        !game_.Allows(Input::Enter, Sender::Computer)) {
        Schedule();
        return;
    }
    const int player = game_.CurrentPlayer();
    const int rolls = game_.Dice().RollCount();
    if (rolls == 0 || marked_) {
        // A person may have switched the mode since: marked again for the mode
        // in force, the dice it chose are the ones that roll.
        if (marked_)
            MarkToRollAgain();
        marked_ = false;
        game_.Roll(Sender::Computer);
        Schedule();
        return;
    }
    const ExpertStep step = ComputerStep(game_.ComputerStrength(), game_.Players().Card(player),
                                         game_.Dice().DiceValues(), rolls);
    if (step.kind == ExpertStep::Enter) {
        // Its own card first, should a person be looking at another.
        game_.ViewCard(player, Sender::Computer);
        game_.Enter(step.category, step.column, Sender::Computer);
        return; // the next turn schedules itself
    }
    reroll_ = step.reroll;
    MarkToRollAgain();
    const DiceFaces faces = game_.Dice().DiceValues();
    std::vector<int> kept;
    for (int die = 0; die < DiceCount; ++die)
        if (!reroll_[static_cast<std::size_t>(die)])
            kept.push_back(faces[static_cast<std::size_t>(die)]);
    const QString name = Name(player);
    emit Said(kept.empty() ? tr("%1 rolls all five dice again.").arg(name)
                             : tr("%1 keeps %2.").arg(name, FaceList(kept)));
    marked_ = true;
    Schedule();
}

// The marks mean what the mode in force says: the dice that roll again, or
// the dice that stay.
void ComputerTurns::MarkToRollAgain() {
    const bool rollSelected = game_.Dice().RollSelected();
    for (int die = 0; die < DiceCount; ++die)
        if (game_.Dice().IsSelected(die) !=
            (reroll_[static_cast<std::size_t>(die)] == rollSelected))
            game_.ToggleDie(die, Sender::Computer);
}

} // namespace fivaro

#include "game/ComputerTurns.h"

#include <algorithm>

#include "expert/ComputerPlayers.h"
#include "game/Game.h"
#include "game/Hint.h"
#include "rules/CategoryScoring.h"
#include "rules/Totals.h"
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
        kept_.reset();
        entry_.reset();
        Schedule();
    };
    connect(&game_, &Game::GameStarted, this, turnBegins);
    connect(&game_, &Game::TurnPassed, this, turnBegins);
}

std::chrono::milliseconds ComputerTurns::Pause(bool quickRoll) {
    return quickRoll ? QuickPause : NormalPause;
}

QString ComputerTurns::Name(int player) const {
    return QString::fromStdString(game_.Players().Card(player).Name);
}

// A step waits also for what has been told: a screen reader that is sent a
// burst of changes to the table (a roll's dice) right after an announcement,
// before it has taken the announcement from its queue, drops the
// announcement. Quick Roll hurries what is drawn, never what is said.
void ComputerTurns::Schedule() {
    if (game_.CurrentPhase() == Phase::ComputerTurn)
        timer_.start(std::max(Pause(game_.QuickRoll()), speechToCome_()));
    else
        timer_.stop();
}

// The faces a person sees roll are not told one roll after another: a screen
// reader would fall behind the play. The turn is told once, with the total the
// entry brings.
QString ComputerTurns::TurnTold(int player, const ExpertStep& entry) const {
    TPlayerScores card = game_.Players().Card(player);
    const QString score =
        QString::number(EnterRoll(card, entry.category, entry.column, game_.Dice().DiceValues()));
    const QString total = QString::number(ComputeTotals(card).GrandTotal);
    const QString category = CategoryName(entry.category);
    const QString column = ColumnWord(entry.column);
    const int rolls = game_.Dice().RollCount();
    if (!kept_ || rolls < 2)
        return tr("%1 rolled once, entered %2 in %3, %4 column; total %5.")
            .arg(Name(player), score, category, column, total);
    const QString times = rolls == 2 ? tr("twice") : tr("three times");
    if (kept_->empty())
        return tr("%1 kept nothing, rolled %2, entered %3 in %4, %5 column; total %6.")
            .arg(Name(player), times, score, category, column, total);
    return tr("%1 kept %2, rolled %3, entered %4 in %5, %6 column; total %7.")
        .arg(Name(player), FaceList(*kept_), times, score, category, column, total);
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
    if (!entry_) {
        const ExpertStep step = ComputerStep(game_.ComputerStrength(), game_.Players().Card(player),
                                             game_.Dice().DiceValues(), rolls);
        if (step.kind == ExpertStep::Reroll) {
            reroll_ = step.reroll;
            MarkToRollAgain();
            const DiceFaces faces = game_.Dice().DiceValues();
            kept_.emplace();
            for (int die = 0; die < DiceCount; ++die)
                if (!reroll_[static_cast<std::size_t>(die)])
                    kept_->push_back(faces[static_cast<std::size_t>(die)]);
            marked_ = true;
            Schedule();
            return;
        }
        entry_ = step;
        emit Said(TurnTold(player, step));
        // The entry passes the turn, which is told in its turn: it waits
        // until its line can have been heard.
        if (speechToCome_() > std::chrono::milliseconds{}) {
            Schedule();
            return;
        }
    }
    // Its own card first, should a person be looking at another.
    game_.ViewCard(player, Sender::Computer);
    game_.Enter(entry_->category, entry_->column, Sender::Computer);
    // The next turn schedules itself.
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

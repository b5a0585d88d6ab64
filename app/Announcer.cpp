/*
 * Turns what the game reports into sentences for a screen reader. The Announce functions connect
 * signals to lambdas that build a translated sentence and hand it to Announce, with the window as
 * context, so the connections end with the window. They are meant to be called once per window: a
 * second call would connect again and have everything said twice. TotalsSaid connects nothing and
 * builds its text from the game's state when asked.
 */
#include "app/Announcer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "base/Spoken.h"
#include "dice/DiceControls.h"
#include "game/ComputerTurns.h"
#include "game/Game.h"
#include "rules/Totals.h"
#include "scorecard/CardWords.h"
#include "scorecard/ScoreCellLabel.h"
#include "scorecard/ScorecardPanel.h"

namespace fivaro {
namespace {

// The cast comes first because the focus widget may be null: qobject_cast of null gives null, and
// the answer is then false.
bool IsCellOf(const ScorecardPanel& card, QWidget* widget) {
    return qobject_cast<ScoreCellLabel*>(widget) && card.isAncestorOf(widget);
}

} // namespace

void AnnounceTurns(Game& game, QWidget& window) {
    // Shared by both lambdas and outliving this call: one stores the name, the other speaks it.
    auto current = std::make_shared<QString>();
    // Only stored here, so the name must arrive before GameStarted or TurnPassed, or the previous
    // player's would be told.
    QObject::connect(&game, &Game::CurrentPlayerChanged, &window,
                     [current](const QString& name, const QString&) { *current = name; });
    const auto announce = [&window, current] {
        if (!current->isEmpty())
            Announce(window, QCoreApplication::translate("fivaro::Announcer", "Current player: %1")
                                 .arg(*current));
    };
    QObject::connect(&game, &Game::GameStarted, &window, announce);
    QObject::connect(&game, &Game::TurnPassed, &window, announce);
}

void AnnounceComputerMoves(ComputerTurns& computers, QWidget& window) {
    QObject::connect(&computers, &ComputerTurns::Said, &window,
                     [&window](const QString& text) { Announce(window, text); });
}

void AnnounceEntries(Game& game, QWidget& window) {
    QObject::connect(&game, &Game::PersonEntered, &window,
                     [&window](Category category, Column column, int score, int total) {
                         // The arg call with several strings fills all places in one pass, so text
                         // put in is never searched for further markers. It takes strings only,
                         // hence QString::number.
                         Announce(window, QCoreApplication::translate(
                                              "fivaro::Announcer", "%1 in %2, %3 column; total %4.")
                                              .arg(QString::number(score), CategoryName(category),
                                                   ColumnWord(column), QString::number(total)));
                     });
    QObject::connect(
        &game, &Game::Undone, &window, [&window, &game](Category category, Column column) {
            // The faces are read as the signal arrives, so the dice must be back by then.
            Announce(window,
                     QCoreApplication::translate("fivaro::Announcer", "Undone: %1, %2 column. %3")
                         .arg(CategoryName(category), ColumnWord(column),
                              SpokenFaces(game.Dice().DiceValues())));
        });
}

void AnnounceCardOwner(Game& game, ScorecardPanel& card, QWidget& window) {
    // The card last told under the focus; told again once the focus has left the card.
    auto told = std::make_shared<int>(-1);
    const auto tell = [&game, &window, told] {
        const int onView = game.CardOnView();
        const int current = game.CurrentPlayer();
        // With person 0 to move, card 0 stays untold and card 1 is told; with computer 1 to move,
        // its own card 1 is told too.
        const bool own = onView == current && !game.Players().IsComputer(current);
        if (current < 0 || own || onView == *told)
            return;
        *told = onView;
        Announce(window, QCoreApplication::translate("fivaro::Announcer", "%1's card")
                             .arg(QString::fromStdString(game.Players().Card(onView).Name)));
    };
    // Moving between cells of one card says nothing new. When the application loses the focus, now
    // is null, so coming back tells the card again.
    QObject::connect(qApp, &QApplication::focusChanged, &window,
                     [&card, told, tell](QWidget*, QWidget* now) {
                         if (!IsCellOf(card, now))
                             *told = -1;
                         else
                             tell();
                     });
    // A card changed under a resting focus causes no focusChanged, so this signal has to tell it.
    QObject::connect(&game, &Game::CardShown, &window, [&card, tell](int, const CardTotals&) {
        if (IsCellOf(card, QApplication::focusWidget()))
            tell();
    });
}

QString TotalsSaid(const Game& game) {
    const int current = game.CurrentPlayer();
    if (current < 0)
        return {};
    // Totals are computed on a copy, which leaves the game's card as it is.
    TPlayerScores card = game.Players().Card(current);
    const CardTotals totals = ComputeTotals(card);
    QStringList upper;
    QStringList lower;
    for (std::size_t k = 0; k < totals.USTotal.size(); ++k) {
        const int score = totals.USTotal[k];
        // Bonus[k] decides the wording; the points still needed are the threshold less the score.
        upper << (totals.Bonus[k] > 0
                      ? QCoreApplication::translate("fivaro::Announcer", "%1, bonus earned")
                            .arg(score)
                      : QCoreApplication::translate("fivaro::Announcer", "%1, %2 to the bonus")
                            .arg(score)
                            .arg(UpperBonusThreshold - score));
        lower << QString::number(totals.LSTotal[k]);
    }
    return QCoreApplication::translate("fivaro::Announcer",
                                       "%1. Upper section: %2. Lower section: %3. Grand total: %4.")
        .arg(QString::fromStdString(card.Name),
             upper.join(QCoreApplication::translate("fivaro::Announcer", "; ")),
             lower.join(QCoreApplication::translate("fivaro::Announcer", ", ")),
             QString::number(totals.GrandTotal));
}

} // namespace fivaro

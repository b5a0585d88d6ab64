/*
 * Turns signals of the game and of the computer players into announcements spoken through the
 * window. A player's name arrives by one signal and is spoken on two others, so the last name
 * received is the one told.
 */
#include "app/Announcer.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>

#include "base/Spoken.h"
#include "game/ComputerTurns.h"
#include "game/Game.h"

namespace fivaro {

void AnnounceTurns(Game& game, QWidget& window) {
    // Both lambdas hold this string, which must outlive the call. While it is empty, as before the
    // first CurrentPlayerChanged, nothing is announced.
    auto current = std::make_shared<QString>();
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

} // namespace fivaro

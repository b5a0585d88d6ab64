#include "app/Announcer.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>

#include "base/Spoken.h"
#include "game/Game.h"

namespace fivaro {

void AnnounceTurns(Game& game, QWidget& window) {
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

} // namespace fivaro

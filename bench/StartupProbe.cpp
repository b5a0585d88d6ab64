// The game's start-up for the start-up benchmark: the game's own start-up
// (shared with app/main.cpp), plus the exit hook once the main window and the New Game dialog
// have both been painted.

#include <QApplication>

#include <memory>

#include "app/Application.h"
#include "bench/ExitWhenPainted.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    fivaro::SetUpApplication();

    // Installed before the window exists, so that no paint goes unseen.
    std::unique_ptr<fivaro::bench::ExitWhenPainted> hook;
    if (fivaro::bench::ExitWhenPainted::Requested())
        hook = std::make_unique<fivaro::bench::ExitWhenPainted>(
            QStringList{"frmFivaro", "frmNewGame"});

    return fivaro::RunGame();
}

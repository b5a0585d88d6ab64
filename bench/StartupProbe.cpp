// The game's start-up for the start-up benchmark: the same program as
// app/main.cpp, plus the exit hook once the main window and the New Game dialog
// have both been painted.

#include <QApplication>
#include <QStyleFactory>

#include <memory>

#include "app/Dice.h"
#include "app/ExecModalRunner.h"
#include "app/QtMessageBoxes.h"
#include "bench/ExitWhenPainted.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("triple-fivaro");
    QApplication::setApplicationDisplayName("Triple Fivaro");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    // Installed before the window exists, so that no paint goes unseen.
    std::unique_ptr<fivaro::bench::ExitWhenPainted> hook;
    if (fivaro::bench::ExitWhenPainted::Requested())
        hook = std::make_unique<fivaro::bench::ExitWhenPainted>(
            QStringList{"frmFivaro", "frmNewGame"});

    fivaro::QtMessageBoxes boxes;
    fivaro::ExecModalRunner dialogs;
    fivaro::TfrmFivaro window({boxes, dialogs,
                               fivaro::SettingsFile(fivaro::SettingsFile::DefaultPath()),
                               fivaro::FaceGenerator()});
    window.show();
    return QApplication::exec();
}

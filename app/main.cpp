#include <QApplication>
#include <QStyleFactory>

#include "app/Dice.h"
#include "app/ExecModalRunner.h"
#include "app/QtMessageBoxes.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("triple-fivaro");
    QApplication::setApplicationDisplayName("Triple Fivaro");
    // One look on every desktop, close to the flat grey of the game's layout.
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    fivaro::QtMessageBoxes boxes;
    fivaro::ExecModalRunner dialogs;
    fivaro::TfrmFivaro window({boxes, dialogs,
                               fivaro::SettingsFile(fivaro::SettingsFile::DefaultPath()),
                               fivaro::FaceGenerator()});
    window.show();
    return QApplication::exec();
}

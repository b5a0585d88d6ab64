#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "app/Dice.h"
#include "app/ExecModalRunner.h"
#include "app/QtMessageBoxes.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("triple-fivaro");
    QApplication::setApplicationDisplayName("Triple Fivaro");
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/triple-fivaro-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName("org.triplefivaro.TripleFivaro");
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

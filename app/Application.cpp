#include "app/Application.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStyleFactory>

#include "app/Dice.h"
#include "app/ExecModalRunner.h"
#include "app/QtMessageBoxes.h"
#include "app/Translations.h"
#include "base/Look.h"

namespace fivaro {

void SetUpApplication() {
    QApplication::setApplicationName("triple-fivaro");
    LoadTranslations(QLocale());
    // No display name: X11 window managers would show it after every title
    // ("Game Over — Triple Fivaro"), and each window carries exactly its own
    // caption. The main window's caption is the game's name.
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        // Given its size, each picture is decoded only when a size near it is drawn.
        icon.addFile(QString(":/icons/triple-fivaro-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName("org.triplefivaro.TripleFivaro");
    // One look on every desktop, close to the flat grey of the game's layout.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    look::UseOwnPalette();
}

int RunGame() {
    QtMessageBoxes boxes;
    ExecModalRunner dialogs;
    TfrmFivaro window({boxes, dialogs, SettingsFile(SettingsFile::DefaultPath()), FaceGenerator()});
    window.show();
    return QApplication::exec();
}

} // namespace fivaro

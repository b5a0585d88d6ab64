#include <QApplication>
#include <QtGlobal>

#include "app/Application.h"

int main(int argc, char** argv) {
    // A desktop theme that draws through GTK loads GTK into the program, and
    // GTK's bridge to the accessibility bus would register the program a
    // second time, with no windows, beside Qt's own registration. The bridge
    // reads this before the theme is loaded, while the application is made.
    qputenv("NO_AT_BRIDGE", "1");
    QApplication application(argc, argv);
    fivaro::SetUpApplication();
    return fivaro::RunGame();
}

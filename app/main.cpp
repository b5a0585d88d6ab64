/*
 * Starts the program; QApplication must exist before any widget is made.
 */
#include <QApplication>

#include "app/Application.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    fivaro::SetUpApplication();
    return fivaro::RunGame();
}

// The yardstick of the start-up benchmark: a Qt Widgets program with nothing of
// the game in it, a main window of the game's client size under a menu bar. The
// style is the game's too, so that the ratio shows what the game itself adds.

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>

#include <memory>

#include "bench/ExitWhenPainted.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("bare-window");
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    std::unique_ptr<fivaro::bench::ExitWhenPainted> hook;
    if (fivaro::bench::ExitWhenPainted::Requested())
        hook = std::make_unique<fivaro::bench::ExitWhenPainted>(QStringList{"BareWindow"});

    QMainWindow window;
    window.setObjectName("BareWindow");
    window.setWindowTitle("Bare window");
    // Menus without items: a menu bar of the game's height, and nothing behind it.
    for (const char* title : {"&File", "&Options", "&Help"})
        window.menuBar()->addMenu(title);
    auto* area = new QWidget(&window);
    area->setFixedSize(646, 448);
    window.setCentralWidget(area);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}

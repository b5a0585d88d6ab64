#include <QApplication>
#include <QtGlobal>

#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"

int main(int argc, char** argv) {
    // A desktop theme that draws through GTK loads GTK into the program, and
    // GTK's bridge to the accessibility bus would register the program a
    // second time, with no windows, beside Qt's own registration. The bridge
    // reads this before the theme is loaded, while the application is made.
    qputenv("NO_AT_BRIDGE", "1");
    // A QApplication takes the options meant for Qt out of the arguments; the
    // second one, where the first finds the screen too small, needs them all.
    std::vector<std::string> arguments(argv, argv + argc);
    {
        QApplication application(argc, argv);
        fivaro::SetUpApplication();
        if (const std::optional<int> exitCode = fivaro::RunGameIfItFits())
            return *exitCode;
    }
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int count = static_cast<int>(arguments.size());
    QApplication application(count, pointers.data());
    fivaro::SetUpApplication();
    return fivaro::RunGame();
}

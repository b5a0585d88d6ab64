#include "app/Application.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QSessionManager>
#include <QStyleFactory>

#include <cmath>

#include "app/Dice.h"
#include "app/ExecModalRunner.h"
#include "app/QtMessageBoxes.h"
#include "app/TerminationSignals.h"
#include "app/Translations.h"
#include "base/Look.h"
#include "base/Placement.h"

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

namespace {

constexpr char ScaleFactorVariable[] = "QT_SCALE_FACTOR";

// Qt's own factor, set by the player or the desktop; 1 where none is set.
qreal ScaleFactorInForce() {
    bool valid = false;
    const qreal factor = qEnvironmentVariable(ScaleFactorVariable).toDouble(&valid);
    return valid && factor > 0 ? factor : 1;
}

// The main window on the desktop's own boxes and dialogs.
struct DesktopGame {
    QtMessageBoxes boxes;
    ExecModalRunner dialogs;
    TfrmFivaro window{{boxes, dialogs, SettingsFile(SettingsFile::DefaultPath()), FaceGenerator()}};
    // Made after the window and gone before it, so that a signal always finds it.
    TerminationSignals terminations;

    DesktopGame() {
        // A shutdown or a logout ends the program where it stands, also over
        // a dialog: exit() ends every event loop, the dialog's own too, and
        // the game asks nothing more once it has been told to end.
        QObject::connect(&terminations, &TerminationSignals::Received, &window, [this] {
            window.EndNow();
            QCoreApplication::exit(0);
        });
        // The session manager may still cancel its end, and ends the program
        // itself when it goes on; the game's totals must be in the table first.
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window,
                         [this](QSessionManager&) { window.RecordFinishedGameNow(); });
    }

    int Run() {
        window.show();
        return QApplication::exec();
    }
};

} // namespace

int RunGame() {
    DesktopGame game;
    return game.Run();
}

// Qt reads its scale factor once, as the application is made, and scales the
// whole layout by it: fonts, geometry and the pictures painted in vector, all
// sharp. A layout of fixed pixels scaled by the program itself would have to
// multiply every position, size and font, in every window and dialog. So the
// screen is measured in a first application, and where the window does not
// fit, the game runs in a second one made at a smaller factor.
std::optional<int> RunGameIfItFits() {
    DesktopGame game;
    const qreal fit = ScaleToFit(game.window.size(), game.window.screen()->availableGeometry());
    if (fit >= 1)
        return game.Run();
    // Rounded down, so that the window's pixels, rounded at the new factor, still fit.
    const qreal factor = std::floor(ScaleFactorInForce() * fit * 100) / 100;
    qputenv(ScaleFactorVariable, QByteArray::number(factor));
    return std::nullopt;
}

} // namespace fivaro

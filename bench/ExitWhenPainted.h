#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// The exit hook of the start-up measurement, shared by the game's probe and the
// bare window. With FIVARO_EXIT_WHEN_SHOWN=1 the program ends as soon as every
// named widget has had its first paint event; the driver times it from fork to
// exit. Nothing of this is in the game itself.
namespace fivaro::bench {

class ExitWhenPainted : public QObject {
public:
    // Whether the environment asks for the hook at all.
    static bool Requested() { return qEnvironmentVariable("FIVARO_EXIT_WHEN_SHOWN") == "1"; }

    explicit ExitWhenPainted(QStringList names) : pending_(std::move(names)) {
        QCoreApplication::instance()->installEventFilter(this);
        // A start-up that never paints what it should must fail the run, not
        // hang it.
        QTimer::singleShot(WatchdogMilliseconds, this, [this] {
            std::fprintf(stderr, "never painted: %s\n",
                         qPrintable(pending_.join(QStringLiteral(", "))));
            std::fflush(stderr);
            std::_Exit(3);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            pending_.removeOne(watched->objectName()) && pending_.isEmpty()) {
            // The filter sees the event before the widget paints; the exit is
            // queued so that it runs once this repaint, children and all, is done.
            QMetaObject::invokeMethod(this, &ExitWhenPainted::Exit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static constexpr int WatchdogMilliseconds = 60000;

    // Ends at once: tearing the windows down is not part of starting up, and
    // both programs skip it alike.
    static void Exit() {
        std::fflush(nullptr);
        std::_Exit(0);
    }

    QStringList pending_;
};

} // namespace fivaro::bench

#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace fivaro {

// SIGTERM and SIGHUP (a shutdown, a logout, a closed terminal) turned into a
// Qt signal on the thread that made this, so that the game ends as it ends
// by its own commands instead of being killed where it stands. The handler
// itself only writes the signal's number to a pipe; the pipe's notifier
// reads it in the event loop, a dialog's own loop included. While this
// exists the two signals no longer end the program by themselves; one at a
// time may exist.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    TerminationSignals();
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void Received();

private:
    void ReadPipe();

    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace fivaro

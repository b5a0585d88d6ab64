#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fivaro {
namespace {

constexpr std::array HandledSignals{SIGTERM, SIGHUP};

// The handler's end and the notifier's end of the pipe; the handler may
// touch nothing else.
int pipeEnds[2] = {-1, -1};

extern "C" void WriteToPipe(int signal) {
    const int savedErrno = errno;
    const char number = static_cast<char>(signal);
    // A full pipe already holds a wake-up; this one may be lost.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &number, 1);
    errno = savedErrno;
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pipeEnds) != 0)
        return; // The signals end the program as they always do.
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::ReadPipe);
    for (const int signal : HandledSignals)
        Handle(signal, WriteToPipe);
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_)
        return;
    for (const int signal : HandledSignals)
        Handle(signal, SIG_DFL);
    notifier_.reset();
    for (int& end : pipeEnds) {
        ::close(end);
        end = -1;
    }
}

void TerminationSignals::ReadPipe() {
    char numbers[16];
    while (::read(pipeEnds[1], numbers, sizeof numbers) > 0) {
    }
    emit Received();
}

} // namespace fivaro

/*
 * Passes SIGTERM and SIGINT through a socket pair to a callback on the event loop. The handler
 * gets no object to work on, so the pair is shared by the whole process and one TerminationSignals
 * at a time may exist. Handlers go in after the sockets are open and come out before they close.
 */
#include "platform/system/termination_signals_unix.h"

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace padanka {
namespace {

constexpr std::array<int, 2> HandledSignals{SIGTERM, SIGINT};

// Both ends of the pipe from the signal handler to the event loop.
int signalSockets[2] = {-1, -1};

void WriteSignalByte(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
    // Without sockets no handler is installed, and the signals keep the action they had.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Received);
    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : HandledSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : HandledSignals) {
        ::sigaction(signal, &action, nullptr);
    }
    if (notifier_ != nullptr) {
        ::close(signalSockets[0]);
        ::close(signalSockets[1]);
        signalSockets[0] = signalSockets[1] = -1;
    }
}

void TerminationSignals::Received() {
    char byte = 0;
    // Takes one byte a call: two quick signals leave two bytes, the notifier fires again, and
    // onSignal_ runs twice.
    [[maybe_unused]] const ssize_t read = ::read(signalSockets[1], &byte, 1);
    if (onSignal_) {
        onSignal_();
    }
}

} // namespace padanka

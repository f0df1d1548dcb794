#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace padanka {

// Turns SIGTERM and SIGINT (kill, logout, Ctrl+C) into a call on the event
// loop, where the program can end cleanly. A signal handler may do almost
// nothing, so it only writes a byte that the event loop then reads.
class TerminationSignals final : public QObject {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void Received();

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace padanka

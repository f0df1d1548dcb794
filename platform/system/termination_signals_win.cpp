#include "platform/system/termination_signals.h"

namespace padanka {

// Windows ends a program through its windows: closing them, Alt+F4, and at
// logoff or shutdown the session's end, which Qt turns into the end of the
// event loop. No signal reaches a program without a console.
TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::Received() {}

} // namespace padanka

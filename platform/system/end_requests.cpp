#include "platform/system/end_requests.h"

#ifndef _WIN32
#include "platform/system/termination_signals_unix.h"
#endif

namespace padanka {

// Windows ends a program without a console through its windows: closing them,
// Alt+F4, and at logoff or shutdown the session's end, which Qt turns into the
// end of the event loop. No signal reaches it.
std::unique_ptr<QObject> WatchEndRequests([[maybe_unused]] std::function<void()> end) {
#ifdef _WIN32
    return nullptr;
#else
    return std::make_unique<TerminationSignals>(std::move(end));
#endif
}

} // namespace padanka

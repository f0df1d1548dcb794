#include "platform/system/process_end.h"

#include <windows.h>

namespace padanka {

// Not ExitProcess: that calls every library's detach routine under the
// loader's lock, which the held-up thread may be holding.
void EndProcessNow(int exitCode) {
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(exitCode));
}

} // namespace padanka

/*
 * Ends the process with _Exit; EndProcessWithin flushes the stdio buffers before it calls this.
 */
#include "platform/system/process_end.h"

#include <cstdlib>

namespace padanka {

void EndProcessNow(int exitCode) {
    std::_Exit(exitCode);
}

} // namespace padanka

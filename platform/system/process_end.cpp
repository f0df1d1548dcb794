#include "platform/system/process_end.h"

#include <cstdio>
#include <thread>

namespace padanka {

void EndProcessWithin(std::chrono::milliseconds grace, int exitCode) {
    // Detached and touching nothing shared, so a normal end can pass it by.
    std::thread([grace, exitCode] {
        std::this_thread::sleep_for(grace);
        std::fflush(nullptr);
        EndProcessNow(exitCode);
    }).detach();
}

} // namespace padanka

/*
 * Subtracts the process's creation time from the present system time, both taken as FILETIME.
 */
#include "platform/system/process_clock.h"

#include <windows.h>

namespace padanka {
namespace {

double Milliseconds(const FILETIME& time) {
    ULARGE_INTEGER ticks;
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = time.dwHighDateTime;
    // A FILETIME counts steps of 100 ns, 10000 to the millisecond: 25000 ticks are 2.5 ms.
    return double(ticks.QuadPart) / 10000.0;
}

} // namespace

double MillisecondsSinceProcessStart() {
    FILETIME created, exited, kernel, user, now;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    ::GetSystemTimePreciseAsFileTime(&now);
    return Milliseconds(now) - Milliseconds(created);
}

} // namespace padanka

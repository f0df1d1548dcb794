#include "platform/system/startup_timeline.h"

#include "platform/system/after_first_paint.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace padanka {
namespace {

bool TimelineWanted() {
    static const bool wanted = [] {
        const char* value = std::getenv("PADANKA_STARTUP_TIMELINE");
        return value != nullptr && std::string(value) == "1";
    }();
    return wanted;
}

double BootMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The kernel's record of when this process started, in milliseconds since boot
// (to its clock tick); field 22 of /proc/self/stat, after the parenthesised name.
double ProcessStartMilliseconds() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number) {
    }
    return std::stod(field) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

} // namespace

void MarkStartupStep(const char* step) {
    if (!TimelineWanted()) {
        return;
    }
    static const double start = ProcessStartMilliseconds();
    std::fprintf(stderr, "startup %8.1f ms  %s\n", BootMilliseconds() - start, step);
}

void MarkFirstPaint(QWidget& window) {
    if (TimelineWanted()) {
        AfterFirstPaint(window, [] { MarkStartupStep("first paint done"); });
    }
}

} // namespace padanka

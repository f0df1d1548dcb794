#include "platform/system/process_clock.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace padanka {
namespace {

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

double MillisecondsSinceProcessStart() {
    static const double start = ProcessStartMilliseconds();
    return BootMilliseconds() - start;
}

} // namespace padanka

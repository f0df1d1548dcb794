// Linux's own steps of the system room's facilities, one place for them all.
#include "platform/system/path_text.h"
#include "platform/system/process_clock.h"
#include "platform/system/process_end.h"
#include "platform/system/shared_library.h"

#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace padanka {
namespace {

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

// File names here are bytes, UTF-8 on every desktop: they pass as they are,
// and bytes that are no UTF-8 become replacement characters only on screen.
QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

std::filesystem::path TextPath(const QString& text) {
    return text.toStdString();
}

std::string PathUtf8(const std::filesystem::path& path) {
    return path.string();
}

std::filesystem::path Utf8Path(std::string_view text) {
    return std::string(text);
}

double MillisecondsSinceProcessStart() {
    static const double start = ProcessStartMilliseconds();
    return MillisecondsSinceBoot() - start;
}

double MillisecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

void EndProcessNow(int exitCode) {
    std::_Exit(exitCode);
}

const char* const SdlLibraryFile = "libSDL2-2.0.so.0";

void* LoadLibraryForGood(const char* file) {
    // Lazy binding keeps the loader's lock, which the game's thread may need
    // too, for the shortest time.
    void* library = dlopen(file, RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        throw std::runtime_error(dlerror());
    }
    return library;
}

void* LibraryFunction(void* library, const char* name) {
    return dlsym(library, name);
}

} // namespace padanka

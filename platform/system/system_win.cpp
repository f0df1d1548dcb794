// Windows' own steps of the system room's facilities, one place for them all.
#include "platform/system/path_text.h"
#include "platform/system/process_clock.h"
#include "platform/system/process_end.h"
#include "platform/system/shared_library.h"
#include "platform/system/windows_reason.h"

#include <stdexcept>
#include <string>
#include <windows.h>

namespace padanka {
namespace {

double Milliseconds(const FILETIME& time) {
    ULARGE_INTEGER ticks;
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = time.dwHighDateTime;
    return double(ticks.QuadPart) / 10000.0;
}

} // namespace

// File names here are UTF-16, as QString is; narrow strings would go through
// the system's code page and lose what it lacks. Shown, a path has the
// system's own separators.
QString PathText(const std::filesystem::path& path) {
    return QString::fromStdWString(std::filesystem::path(path).make_preferred().wstring());
}

std::filesystem::path TextPath(const QString& text) {
    return text.toStdWString();
}

std::string PathUtf8(const std::filesystem::path& path) {
    return PathText(path).toStdString();
}

std::filesystem::path Utf8Path(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toStdWString();
}

double MillisecondsSinceProcessStart() {
    FILETIME created, exited, kernel, user, now;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    ::GetSystemTimePreciseAsFileTime(&now);
    return Milliseconds(now) - Milliseconds(created);
}

double MillisecondsSinceBoot() {
    LARGE_INTEGER now{};
    LARGE_INTEGER frequency{};
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

// Not ExitProcess: that calls every library's detach routine under the
// loader's lock, which the held-up thread may be holding.
void EndProcessNow(int exitCode) {
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(exitCode));
}

const char* const SdlLibraryFile = "SDL2.dll";

void* LoadLibraryForGood(const char* file) {
    // Only from the program's own folder and the system's: never from the
    // folder the game was started in.
    HMODULE library = ::LoadLibraryExA(
        file, nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library == nullptr) {
        throw std::runtime_error(std::string(file) + ": " + CzechWindowsReason(::GetLastError()));
    }
    return library;
}

void* LibraryFunction(void* library, const char* name) {
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name));
}

} // namespace padanka

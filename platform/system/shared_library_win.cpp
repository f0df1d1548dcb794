#include "platform/system/shared_library.h"

#include "platform/system/windows_reason.h"

#include <stdexcept>
#include <string>
#include <windows.h>

namespace padanka {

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

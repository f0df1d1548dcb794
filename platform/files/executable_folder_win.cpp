#include "platform/files/executable_folder.h"

#include <string>
#include <windows.h>

namespace padanka {

// The module's name is cut short, without an error, when the buffer is too small.
std::filesystem::path ExecutableFolder() {
    constexpr std::size_t LongestPath = 32768;
    std::wstring name(MAX_PATH, L'\0');
    while (name.size() <= LongestPath) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
        if (length == 0) {
            return {};
        }
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
    return {};
}

} // namespace padanka

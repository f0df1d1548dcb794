#include "platform/files/entry_name.h"

#include <system_error>
#include <windows.h>

namespace padanka {

// The folder's own list gives the spelling; asking for the file itself would
// answer with the name as asked.
std::filesystem::path AsSpelledInItsFolder(const std::filesystem::path& existing) {
    const std::wstring wanted = existing.filename().wstring();
    std::error_code error;
    for (std::filesystem::directory_iterator it(existing.parent_path(), error), end;
         !error && it != end; it.increment(error)) {
        const std::wstring name = it->path().filename().wstring();
        if (::CompareStringOrdinal(name.c_str(), int(name.size()), wanted.c_str(),
                                   int(wanted.size()), TRUE) == CSTR_EQUAL) {
            return it->path();
        }
    }
    return existing;
}

} // namespace padanka

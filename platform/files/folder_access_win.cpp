#include "platform/files/folder_access.h"

#include <windows.h>

namespace padanka {

// Windows' access rules are lists that only the attempt itself reads right,
// so a file is made and removed again.
bool CanCreateFilesIn(const std::filesystem::path& folder) {
    wchar_t probe[MAX_PATH + 1];
    if (::GetTempFileNameW(folder.c_str(), L"pad", 0, probe) == 0) {
        return false;
    }
    ::DeleteFileW(probe);
    return true;
}

} // namespace padanka

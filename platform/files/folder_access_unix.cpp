#include "platform/files/folder_access.h"

#include <unistd.h>

namespace padanka {

// access() answers for the real user, as the kernel will when the game writes.
bool CanCreateFilesIn(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace padanka

/*
 * Resolves the link /proc/self/exe to the running executable's real path and answers the folder
 * holding it.
 */
#include "platform/files/executable_folder.h"

#include <system_error>

namespace padanka {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

} // namespace padanka

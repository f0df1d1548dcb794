#include "platform/files/program_folder_location.h"

#include <system_error>

namespace padanka {

std::filesystem::path ProgramFolder(const std::filesystem::path& executableDir,
                                    const std::filesystem::path& installedData) {
    const std::filesystem::path data = (executableDir / installedData).lexically_normal();
    std::error_code error;
    return std::filesystem::is_directory(data, error) ? data : executableDir;
}

} // namespace padanka

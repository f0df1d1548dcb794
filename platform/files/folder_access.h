#pragma once

#include "platform/system/file_condition.h"

#include <filesystem>
#include <system_error>

namespace padanka {

// Whether the running user can create files in folder and rename them there,
// as the system will answer when the game writes a file by replacing it.
inline bool CanCreateFilesIn(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && WhyUnwritable(folder).empty();
}

} // namespace padanka

#pragma once

#include <filesystem>

namespace padanka {

// Whether the running user can create files in folder and rename them there,
// as the system will answer when the game writes a file by replacing it.
bool CanCreateFilesIn(const std::filesystem::path& folder);

} // namespace padanka

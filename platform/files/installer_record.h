#pragma once

#include <filesystem>

namespace padanka {

// Whether the game's installer put the executable's folder where it lies: the
// folder the installer recorded for the system is this one. A folder copied
// elsewhere, or unpacked from the portable archive, is no installation.
bool InstalledHereByInstaller(const std::filesystem::path& executableDir);

} // namespace padanka

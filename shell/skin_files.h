#pragma once

#include <filesystem>

namespace padanka {

// Reads every picture of the skin folder; throws PlatformError naming the first
// file that is missing or not a readable bitmap.
void CheckSkinFolder(const std::filesystem::path& skinDir);

} // namespace padanka

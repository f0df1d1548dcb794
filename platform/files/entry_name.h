#pragma once

#include <filesystem>

namespace padanka {

// An existing file as its folder spells its name: a system that ignores case
// finds "Prev.bmp" where the folder holds "PREV.BMP".
std::filesystem::path AsSpelledInItsFolder(const std::filesystem::path& existing);

} // namespace padanka

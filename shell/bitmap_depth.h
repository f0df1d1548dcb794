#pragma once

#include <filesystem>
#include <optional>

namespace padanka {

// Bits per pixel as a Windows bitmap file's header states them, read without
// decoding the picture; nothing when the file has no bitmap header.
std::optional<int> ReadBitmapBitDepth(const std::filesystem::path& file);

} // namespace padanka

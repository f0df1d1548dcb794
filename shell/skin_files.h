#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

namespace padanka {

// The pictures that make a skin folder complete.
inline constexpr std::array<std::string_view, 14> SkinFileNames{
    "Form.bmp", "Options.bmp", "Prev.bmp", "Cube.bmp", "0.bmp", "1.bmp", "2.bmp",
    "3.bmp",    "4.bmp",       "5.bmp",    "6.bmp",    "7.bmp", "8.bmp", "9.bmp"};

// Reads every picture of the skin folder; throws PlatformError naming the first
// file that is missing or not a readable bitmap.
void CheckSkinFolder(const std::filesystem::path& skinDir);

} // namespace padanka

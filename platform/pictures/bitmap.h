#pragma once

#include <QImage>
#include <filesystem>

namespace padanka {

// Far larger than any window of the game; a picture whose header claims more on
// either side is refused before it is decoded.
inline constexpr int MaxPictureSide = 2048;

// Reads a Windows bitmap file with Qt's BMP reader; throws PlatformError naming
// the file when it is missing, larger than MaxPictureSide or not a readable bitmap.
QImage LoadBitmap(const std::filesystem::path& file);

// The picture with every pixel of its bottom-left pixel's colour left out;
// converted in place when nothing else shares it.
QImage WithKeyColourRemoved(QImage picture);

} // namespace padanka

#pragma once

#include <QImage>
#include <filesystem>

namespace padanka {

// Reads a Windows bitmap file with Qt's BMP reader; throws PlatformError naming
// the file when it is missing or not a readable bitmap.
QImage LoadBitmap(const std::filesystem::path& file);

// The picture with every pixel of its bottom-left pixel's colour left out.
QImage WithKeyColourRemoved(const QImage& picture);

} // namespace padanka

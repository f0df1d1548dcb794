#pragma once

#include <QImage>
#include <filesystem>

namespace padanka {

// Far larger than any window of the game; a picture whose header claims more on
// either side is refused before it is decoded.
inline constexpr int MaxPictureSide = 2048;

struct BitmapFile {
    QImage Picture;
    int BitsPerPixel = 0; // as the file's header states it
};

// Reads a Windows bitmap file, opening it once and reading no further than its
// pixels reach; throws PlatformError naming the file when it is missing, larger
// than MaxPictureSide or not a readable bitmap.
BitmapFile ReadBitmapFile(const std::filesystem::path& file);
QImage LoadBitmap(const std::filesystem::path& file);

// The picture with every pixel of its bottom-left pixel's colour left out;
// converted in place when nothing else shares it.
QImage WithKeyColourRemoved(QImage picture);

} // namespace padanka

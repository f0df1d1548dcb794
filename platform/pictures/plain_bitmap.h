#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace padanka {

// Skins are drawn as uncompressed 24-bit Windows bitmaps. These are decoded
// here in one pass over the file's rows, with the pixels and the resolution
// Qt's reader gives them; every other form, and a file cut short, is left to
// Qt's reader.

// Where the pixels of such a bitmap lie, from its headers.
struct PlainBitmapLayout {
    int Width = 0;
    int Height = 0;
    bool TopDown = false;
    std::size_t RowBytes = 0;
    std::size_t DataOffset = 0;
    std::int32_t DotsPerMetreX = 0;
    std::int32_t DotsPerMetreY = 0;

    // The bytes the file takes up to the end of its last row.
    std::size_t FileBytes() const { return DataOffset + RowBytes * std::size_t(Height); }
};

// The layout when the first 54 bytes of a file or more say it is such a bitmap,
// with sides no larger than largestSide; nothing otherwise.
std::optional<PlainBitmapLayout> ReadPlainBitmapLayout(std::span<const std::uint8_t> header,
                                                       int largestSide);

// The picture in Qt's 32-bit RGB form from the file's bytes; a null image when
// they are no such bitmap or fewer than it takes.
QImage DecodePlainBitmap(std::span<const std::uint8_t> bytes, int largestSide);

} // namespace padanka

/*
 * Turns the first bytes of a bitmap file into header fields and works out from them how far
 * uncompressed pixels reach. ReadBitmapHeader makes sure only that the fields can be read; callers
 * must judge the values before relying on them.
 */
#include "platform/pictures/bitmap_header.h"

#include "platform/files/little_endian.h"

#include <cstdlib>

namespace padanka {

std::uint64_t BitmapHeader::RowBytes() const {
    // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 words, so 16 bytes.
    return (std::uint64_t(std::abs(Width)) * std::uint64_t(BitsPerPixel) + 31) / 32 * 4;
}

std::uint64_t BitmapHeader::UncompressedEnd() const {
    return DataOffset + RowBytes() * std::uint64_t(std::abs(Height));
}

std::optional<BitmapHeader> ReadBitmapHeader(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t info = BitmapFileHeaderSize;
    if (bytes.size() < info + 4 || bytes[0] != 'B' || bytes[1] != 'M') {
        return std::nullopt;
    }
    BitmapHeader header;
    header.DataOffset = GetUInt32(bytes, 10);
    header.InfoSize = GetUInt32(bytes, info);
    if (header.InfoSize == BitmapCoreHeaderSize && bytes.size() >= info + BitmapCoreHeaderSize) {
        // Sides of 16 bits, no compression and no resolution.
        header.Width = GetUInt16(bytes, info + 4);
        header.Height = GetUInt16(bytes, info + 6);
        header.Planes = GetUInt16(bytes, info + 8);
        header.BitsPerPixel = GetUInt16(bytes, info + 10);
        return header;
    }
    // A core header cut short ends here too, since its size of 12 is below 40.
    if (header.InfoSize < BitmapInfoHeaderSize || bytes.size() < BitmapHeadersSize) {
        return std::nullopt;
    }
    header.Width = GetInt32(bytes, info + 4);
    header.Height = GetInt32(bytes, info + 8);
    header.Planes = GetUInt16(bytes, info + 12);
    header.BitsPerPixel = GetUInt16(bytes, info + 14);
    header.Compression = GetUInt32(bytes, info + 16);
    header.DotsPerMetreX = GetInt32(bytes, info + 24);
    header.DotsPerMetreY = GetInt32(bytes, info + 28);
    header.ColoursUsed = GetUInt32(bytes, info + 32);
    return header;
}

} // namespace padanka

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace padanka {

// The 14-byte file header and the info header after it, which starts with its
// own size: the old 12-byte core header, or one of 40 bytes or more whose first
// 40 bytes every later form keeps alike.
inline constexpr std::size_t BitmapFileHeaderSize = 14;
inline constexpr std::size_t BitmapCoreHeaderSize = 12;
inline constexpr std::size_t BitmapInfoHeaderSize = 40;
// Enough of a file for every field below, whichever header it has.
inline constexpr std::size_t BitmapHeadersSize = BitmapFileHeaderSize + BitmapInfoHeaderSize;

inline constexpr std::uint32_t BitmapUncompressed = 0;
inline constexpr std::uint32_t BitmapRunsOf8Bits = 1;
inline constexpr std::uint32_t BitmapRunsOf4Bits = 2;
inline constexpr std::uint32_t BitmapBitFields = 3;

struct BitmapHeader {
    std::uint32_t DataOffset = 0; // where the pixels start in the file
    std::uint32_t InfoSize = 0;   // the colour table follows the info header
    std::int64_t Width = 0;
    std::int64_t Height = 0; // negative for a picture stored top row first
    int Planes = 0;
    int BitsPerPixel = 0;
    std::uint32_t Compression = BitmapUncompressed;
    std::uint32_t ColoursUsed = 0;
    std::int32_t DotsPerMetreX = 0;
    std::int32_t DotsPerMetreY = 0;

    bool TopDown() const { return Height < 0; }
    // The bytes of one stored row of uncompressed pixels, padded to 4 bytes.
    std::uint64_t RowBytes() const;
    // Where the last row of uncompressed pixels ends.
    std::uint64_t UncompressedEnd() const;
};

// The headers, when the bytes start with a file header and an info header of a
// size Windows knows the fields of; nothing otherwise. Sizes are not checked.
std::optional<BitmapHeader> ReadBitmapHeader(std::span<const std::uint8_t> bytes);

} // namespace padanka

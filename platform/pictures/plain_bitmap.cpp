/*
 * Turns an uncompressed 24-bit bitmap into a 32-bit picture in two steps. ReadPlainBitmapLayout
 * checks the headers and works out sizes and offsets; DecodePlainBitmap then pulls the rows in
 * file order through a callback and widens each pixel. The overload taking the whole file runs
 * both steps, with a callback that copies from memory.
 */
#include "platform/pictures/plain_bitmap.h"

#include "platform/files/little_endian.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace padanka {
namespace {

constexpr std::size_t FileHeaderSize = 14;
// The info headers of Windows 3, 95 and 98; the pixels of all three read alike.
constexpr std::uint32_t InfoHeaderSizes[] = {40, 108, 124};
constexpr std::size_t HeadersRead = FileHeaderSize + 40;
constexpr std::uint32_t Uncompressed = 0;

} // namespace

std::optional<PlainBitmapLayout> ReadPlainBitmapLayout(std::span<const std::uint8_t> header,
                                                       int largestSide) {
    // Covers every fixed offset read below, the last being the four bytes at 42.
    if (header.size() < HeadersRead || header[0] != 'B' || header[1] != 'M') {
        return std::nullopt;
    }
    const std::uint32_t infoSize = GetUInt32(header, 14);
    const bool knownHeader = std::find(std::begin(InfoHeaderSizes), std::end(InfoHeaderSizes),
                                       infoSize) != std::end(InfoHeaderSizes);
    // Held in 64 bits so that std::abs of the most negative 32-bit height does not overflow.
    const std::int64_t width = GetInt32(header, 18);
    const std::int64_t height = GetInt32(header, 22);
    if (!knownHeader || GetUInt16(header, 26) != 1 || GetUInt16(header, 28) != 24 ||
        GetUInt32(header, 30) != Uncompressed || width < 1 || width > largestSide || height == 0 ||
        std::abs(height) > largestSide) {
        return std::nullopt;
    }
    const std::size_t dataOffset = GetUInt32(header, 10);
    // Pixels may start after a gap, but not inside the headers.
    if (dataOffset < FileHeaderSize + infoSize) {
        return std::nullopt;
    }
    // Rows are padded to a multiple of four bytes: width 5 needs 15, stored as 16.
    return PlainBitmapLayout{int(width),          int(std::abs(height)),
                             height < 0,          (std::size_t(width) * 3 + 3) / 4 * 4,
                             dataOffset,          GetInt32(header, 38),
                             GetInt32(header, 42)};
}

QImage DecodePlainBitmap(const PlainBitmapLayout& layout, const ReadBitmapRow& readRow) {
    QImage picture(layout.Width, layout.Height, QImage::Format_RGB32);
    if (picture.isNull()) {
        return {};
    }
    std::vector<std::uint8_t> stored(layout.RowBytes);
    const int width = layout.Width;
    for (int row = 0; row < layout.Height; ++row) {
        if (!readRow(stored)) {
            return {};
        }
        const std::uint8_t* from = stored.data();
        auto* to = reinterpret_cast<QRgb*>(
            picture.scanLine(layout.TopDown ? row : layout.Height - 1 - row));
        for (int x = 0; x < width; ++x, from += 3) {
            // The file stores blue, green, red; bytes 10 20 30 (hex) become 0xff302010, fully
            // opaque.
            to[x] = 0xff000000u | QRgb(from[2]) << 16 | QRgb(from[1]) << 8 | from[0];
        }
    }
    // As Qt's reader does; QImage keeps its own resolution for a zero.
    picture.setDotsPerMeterX(layout.DotsPerMetreX);
    picture.setDotsPerMeterY(layout.DotsPerMetreY);
    return picture;
}

QImage DecodePlainBitmap(std::span<const std::uint8_t> bytes, int largestSide) {
    const std::optional<PlainBitmapLayout> layout = ReadPlainBitmapLayout(bytes, largestSide);
    // Checked once for all rows, so the callback below can copy without checking.
    if (!layout || bytes.size() < layout->FileBytes()) {
        return {};
    }
    std::size_t next = layout->DataOffset;
    return DecodePlainBitmap(*layout, [&](std::span<std::uint8_t> row) {
        std::copy_n(bytes.begin() + std::ptrdiff_t(next), row.size(), row.begin());
        next += row.size();
        return true;
    });
}

} // namespace padanka

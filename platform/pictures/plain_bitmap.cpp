/*
 * Decodes uncompressed 24-bit bitmaps straight into 32-bit pixels. The layout is settled from the
 * headers alone, and decoding goes on only when the bytes reach the end of the last row, so the
 * pixel loop needs no bounds checks. On a null image ReadBitmapFile tries the run-length decoder,
 * then Qt's reader.
 */
#include "platform/pictures/plain_bitmap.h"

#include "platform/pictures/bitmap_header.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace padanka {
namespace {

// The info headers of Windows 3, 95 and 98; the pixels of all three read alike.
constexpr std::uint32_t InfoHeaderSizes[] = {40, 108, 124};

} // namespace

std::optional<PlainBitmapLayout> ReadPlainBitmapLayout(std::span<const std::uint8_t> header,
                                                       int largestSide) {
    const std::optional<BitmapHeader> read = ReadBitmapHeader(header);
    if (!read) {
        return std::nullopt;
    }
    const bool knownHeader = std::find(std::begin(InfoHeaderSizes), std::end(InfoHeaderSizes),
                                       read->InfoSize) != std::end(InfoHeaderSizes);
    // The side limits also keep the casts to int below from losing anything. An offset that points
    // into the headers is refused, but a gap before the pixels is allowed.
    if (!knownHeader || read->Planes != 1 || read->BitsPerPixel != 24 ||
        read->Compression != BitmapUncompressed || read->Width < 1 || read->Width > largestSide ||
        read->Height == 0 || std::abs(read->Height) > largestSide ||
        read->DataOffset < BitmapFileHeaderSize + read->InfoSize) {
        return std::nullopt;
    }
    return PlainBitmapLayout{int(read->Width),   int(std::abs(read->Height)),
                             read->TopDown(),    std::size_t(read->RowBytes()),
                             read->DataOffset,   read->DotsPerMetreX,
                             read->DotsPerMetreY};
}

QImage DecodePlainBitmap(std::span<const std::uint8_t> bytes, int largestSide) {
    const std::optional<PlainBitmapLayout> layout = ReadPlainBitmapLayout(bytes, largestSide);
    if (!layout || bytes.size() < layout->FileBytes()) {
        return {};
    }
    QImage picture(layout->Width, layout->Height, QImage::Format_RGB32);
    if (picture.isNull()) {
        return {};
    }
    const int width = layout->Width;
    for (int row = 0; row < layout->Height; ++row) {
        const std::uint8_t* from =
            bytes.data() + layout->DataOffset + layout->RowBytes * std::size_t(row);
        auto* to = reinterpret_cast<QRgb*>(
            picture.scanLine(layout->TopDown ? row : layout->Height - 1 - row));
        for (int x = 0; x < width; ++x, from += 3) {
            // The file stores blue, green, red: bytes 10, 20, 30 in hex become 0xff302010.
            to[x] = 0xff000000u | QRgb(from[2]) << 16 | QRgb(from[1]) << 8 | from[0];
        }
    }
    // As Qt's reader does; QImage keeps its own resolution for a zero.
    picture.setDotsPerMeterX(layout->DotsPerMetreX);
    picture.setDotsPerMeterY(layout->DotsPerMetreY);
    return picture;
}

} // namespace padanka

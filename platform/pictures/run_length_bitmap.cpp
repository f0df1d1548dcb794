#include "platform/pictures/run_length_bitmap.h"

#include "platform/pictures/bitmap_header.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace padanka {
namespace {

constexpr std::size_t ColourEntrySize = 4;

// A run of length 0 is an escape; its second byte says which.
constexpr std::uint8_t EndOfLine = 0;
constexpr std::uint8_t EndOfBitmap = 1;
constexpr std::uint8_t Delta = 2;

// The older 12-byte header has no compression.
std::optional<BitmapHeader> ReadHeader(std::span<const std::uint8_t> bytes) {
    const std::optional<BitmapHeader> header = ReadBitmapHeader(bytes);
    if (!header || header->InfoSize < BitmapInfoHeaderSize) {
        return std::nullopt;
    }
    const bool runs = (header->Compression == BitmapRunsOf8Bits && header->BitsPerPixel == 8) ||
                      (header->Compression == BitmapRunsOf4Bits && header->BitsPerPixel == 4);
    return runs ? header : std::nullopt;
}

// Every index a pixel can hold has a colour; those the file's table lacks are black.
std::optional<QList<QRgb>> ReadColourTable(std::span<const std::uint8_t> bytes,
                                           const BitmapHeader& header) {
    const std::size_t indices = std::size_t(1) << header.BitsPerPixel;
    const std::size_t stored = header.ColoursUsed == 0 || header.ColoursUsed > indices
                                   ? indices
                                   : std::size_t(header.ColoursUsed);
    const std::size_t start = BitmapFileHeaderSize + std::size_t(header.InfoSize);
    if (start > bytes.size() || (bytes.size() - start) / ColourEntrySize < stored) {
        return std::nullopt;
    }
    QList<QRgb> table(qsizetype(indices), qRgb(0, 0, 0));
    for (std::size_t i = 0; i < stored; ++i) {
        const std::size_t at = start + i * ColourEntrySize;
        table[qsizetype(i)] = qRgb(bytes[at + 2], bytes[at + 1], bytes[at]);
    }
    return table;
}

// Puts the decoded pixels into the picture, row 0 being the first row the
// file stores: the bottom one, or the top one for a picture stored top down.
// Pixels beyond the right edge or the last row are dropped.
class PixelWriter {
public:
    PixelWriter(QImage& picture, bool topDown) : picture_(picture), topDown_(topDown) {}

    bool Done() const { return row_ >= picture_.height(); }
    void Put(std::uint8_t index) {
        if (column_ < picture_.width() && !Done()) {
            const int line = topDown_ ? row_ : picture_.height() - 1 - row_;
            picture_.scanLine(line)[column_] = index;
        }
        column_ = std::min(column_ + 1, picture_.width());
    }
    void NextLine() {
        column_ = 0;
        ++row_;
    }
    void Skip(int columns, int rows) {
        column_ = std::min(column_ + columns, picture_.width());
        row_ += rows;
    }

private:
    QImage& picture_;
    bool topDown_;
    int column_ = 0;
    int row_ = 0;
};

// The index of the n-th pixel of bytes packed bitsPerPixel a pixel, high bits first.
std::uint8_t PackedPixel(std::span<const std::uint8_t> bytes, std::size_t n, int bitsPerPixel) {
    if (bitsPerPixel == 8) {
        return bytes[n];
    }
    const std::uint8_t pair = bytes[n / 2];
    return n % 2 == 0 ? std::uint8_t(pair >> 4) : std::uint8_t(pair & 0x0f);
}

void DecodeRuns(std::span<const std::uint8_t> data, int bitsPerPixel, PixelWriter& pixels) {
    std::size_t at = 0;
    while (at + 2 <= data.size() && !pixels.Done()) {
        const std::uint8_t count = data[at];
        const std::uint8_t value = data[at + 1];
        at += 2;
        if (count > 0) {
            // One colour repeated; 4-bit runs alternate the two halves of the byte.
            const std::uint8_t first = bitsPerPixel == 8 ? value : std::uint8_t(value >> 4);
            const std::uint8_t second = bitsPerPixel == 8 ? value : std::uint8_t(value & 0x0f);
            for (std::size_t n = 0; n < count; ++n) {
                pixels.Put(n % 2 == 0 ? first : second);
            }
        } else if (value == EndOfLine) {
            pixels.NextLine();
        } else if (value == EndOfBitmap) {
            return;
        } else if (value == Delta) {
            if (at + 2 > data.size()) {
                return;
            }
            pixels.Skip(data[at], data[at + 1]);
            at += 2;
        } else {
            // value pixels as they stand, padded to a whole number of 16-bit
            // words; a run the data cuts short gives what is there.
            const std::size_t length = bitsPerPixel == 8 ? value : (std::size_t(value) + 1) / 2;
            const std::size_t there = data.size() - at;
            const std::size_t shown =
                std::min<std::size_t>(value, bitsPerPixel == 8 ? there : there * 2);
            for (std::size_t n = 0; n < shown; ++n) {
                pixels.Put(PackedPixel(data.subspan(at), n, bitsPerPixel));
            }
            at += length + length % 2;
        }
    }
}

} // namespace

bool IsRunLengthBitmap(std::span<const std::uint8_t> bytes) {
    return ReadHeader(bytes).has_value();
}

QImage DecodeRunLengthBitmap(std::span<const std::uint8_t> bytes, int largestSide) {
    const std::optional<BitmapHeader> header = ReadHeader(bytes);
    if (!header || header->Width <= 0 || header->Width > largestSide || header->Height == 0 ||
        std::abs(header->Height) > largestSide || header->DataOffset > bytes.size()) {
        return {};
    }
    const std::optional<QList<QRgb>> colours = ReadColourTable(bytes, *header);
    if (!colours) {
        return {};
    }
    QImage picture(int(header->Width), int(std::abs(header->Height)), QImage::Format_Indexed8);
    if (picture.isNull()) {
        return {};
    }
    picture.setColorTable(*colours);
    picture.fill(0);
    PixelWriter pixels(picture, header->TopDown());
    DecodeRuns(bytes.subspan(header->DataOffset), header->BitsPerPixel, pixels);
    return picture;
}

} // namespace padanka

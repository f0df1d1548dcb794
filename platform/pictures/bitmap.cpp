#include "platform/pictures/bitmap.h"

#include "platform/files/readable_file.h"
#include "platform/pictures/bitmap_header.h"
#include "platform/pictures/plain_bitmap.h"
#include "platform/pictures/run_length_bitmap.h"
#include "platform/system/czech_reason.h"
#include "platform/system/error.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace padanka {
namespace {

constexpr const char* PictureFailure = "Nelze načíst obrázek";
// Reserved for the decoded picture at most; the size check below keeps well under it.
constexpr int AllocationLimitMegabytes = 32;
// A picture of MaxPictureSide a side at 32 bits a pixel, and room for a colour
// table or a gap before the pixels; more is no skin picture. Runs of such a
// picture fill far less.
constexpr std::uintmax_t LargestPictureFile = 17 * 1024 * 1024;
// Enough of the file to tell how its pixels are coded.
constexpr std::size_t HeaderBytes = 64;

// How far into the file the picture reaches: the last row for uncompressed
// pixels, the whole file for runs, whose length only decoding tells. Qt's
// reader needs no more than the headers to refuse the other forms.
std::uintmax_t PictureEnd(const std::optional<BitmapHeader>& header, std::uintmax_t fileSize) {
    if (!header) {
        return std::min<std::uintmax_t>(fileSize, HeaderBytes);
    }
    if (header->Compression == BitmapUncompressed || header->Compression == BitmapBitFields) {
        return std::min<std::uintmax_t>(fileSize, header->UncompressedEnd());
    }
    if (header->Compression == BitmapRunsOf8Bits || header->Compression == BitmapRunsOf4Bits) {
        return fileSize;
    }
    return std::min<std::uintmax_t>(fileSize, HeaderBytes);
}

// Qt's own reasons are English.
std::string ReasonOf(QImageReader::ImageReaderError error) {
    switch (error) {
    case QImageReader::UnsupportedFormatError:
        return NotAPicture;
    default:
        return "obrázek je poškozený nebo neúplný";
    }
}

// A few hundred bytes of run-length data can claim thousands of pixels a side:
// the sides are checked before anything more is read or decoded. A negative
// height is a picture stored top row first.
void RefuseHugeSides(const std::filesystem::path& file, std::int64_t width, std::int64_t height) {
    if (std::abs(width) > MaxPictureSide || std::abs(height) > MaxPictureSide) {
        throw PlatformError(PictureFailure, file,
                            "obrázek má " + std::to_string(width) + " × " + std::to_string(height) +
                                " bodů, smí mít nejvýše " + std::to_string(MaxPictureSide) +
                                " bodů na každé straně");
    }
}

// Qt's reader for every form the game does not decode itself.
QImage ReadWithQt(const std::filesystem::path& file, const Bytes& bytes) {
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(AllocationLimitMegabytes);
    // Qt's reader also takes headers the game's own reader does not know.
    const QSize size = reader.size();
    RefuseHugeSides(file, size.width(), size.height());
    QImage picture = reader.read();
    if (picture.isNull()) {
        throw PlatformError(PictureFailure, file, ReasonOf(reader.error()));
    }
    return picture;
}

// The bytes of the file as far as its picture reaches, read in one opening.
// A failure to open or read is told as the picture's.
Bytes ReadPictureBytes(const std::filesystem::path& file, std::optional<BitmapHeader>& header) {
    try {
        ReadableFile input(file);
        Bytes bytes(HeaderBytes);
        bytes.resize(input.ReadUpTo(bytes));
        header = ReadBitmapHeader(bytes);
        if (header) {
            RefuseHugeSides(file, header->Width, header->Height);
        }
        const std::uintmax_t end = PictureEnd(header, input.Size());
        if (end > LargestPictureFile) {
            throw PlatformError(PictureFailure, file,
                                "obrázek zabírá " + std::to_string(end) +
                                    " bajtů souboru, smí nejvýše " +
                                    std::to_string(LargestPictureFile));
        }
        if (end > bytes.size()) {
            Bytes rest(std::size_t(end) - bytes.size());
            rest.resize(input.ReadUpTo(rest));
            bytes.insert(bytes.end(), rest.begin(), rest.end());
        }
        return bytes;
    } catch (const PlatformError& failure) {
        throw PlatformError(PictureFailure, file, failure.Reason());
    }
}

} // namespace

BitmapFile ReadBitmapFile(const std::filesystem::path& file) {
    std::optional<BitmapHeader> header;
    const Bytes bytes = ReadPictureBytes(file, header);
    BitmapFile result;
    result.BitsPerPixel = header ? header->BitsPerPixel : 0;
    if (QImage plain = DecodePlainBitmap(bytes, MaxPictureSide); !plain.isNull()) {
        result.Picture = std::move(plain);
    } else if (IsRunLengthBitmap(bytes)) {
        result.Picture = DecodeRunLengthBitmap(bytes, MaxPictureSide);
        if (result.Picture.isNull()) {
            throw PlatformError(PictureFailure, file, ReasonOf(QImageReader::InvalidDataError));
        }
    } else {
        result.Picture = ReadWithQt(file, bytes);
    }
    return result;
}

QImage LoadBitmap(const std::filesystem::path& file) {
    return ReadBitmapFile(file).Picture;
}
QImage WithKeyColourRemoved(QImage picture) {
    // The result is premultiplied, the form painting takes without converting.
    // A picture without alpha is keyed in that form at once, its pixels made
    // opaque in the same pass: opaque and cleared pixels read the same either way.
    if (picture.isNull()) {
        return picture;
    }
    const QRgb key = picture.pixel(0, picture.height() - 1) | 0xff000000u;
    QImage result = std::move(picture);
    const bool opaque = !result.hasAlphaChannel();
    if (result.format() == QImage::Format_RGB32) {
        result.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        result.convertTo(opaque ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    }
    if (result.isNull()) {
        return result;
    }
    const int width = result.width();
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        if (opaque) {
            for (int x = 0; x < width; ++x) {
                const QRgb colour = line[x] | 0xff000000u;
                line[x] = colour == key ? 0 : colour;
            }
            continue;
        }
        for (int x = 0; x < width; ++x) {
            if ((line[x] | 0xff000000u) == key) {
                line[x] = 0;
            }
        }
    }
    if (!opaque) {
        result.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    return result;
}

} // namespace padanka

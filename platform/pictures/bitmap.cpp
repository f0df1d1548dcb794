#include "platform/pictures/bitmap.h"

#include "platform/files/record_file.h"
#include "platform/pictures/plain_bitmap.h"
#include "platform/pictures/run_length_bitmap.h"
#include "platform/system/czech_reason.h"
#include "platform/system/error.h"
#include "platform/system/path_text.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <span>
#include <string>

namespace padanka {
namespace {

// Reserved for the decoded picture at most; the size check below keeps well under it.
constexpr int AllocationLimitMegabytes = 32;
// Runs of a picture of MaxPictureSide a side fill far less; more is no skin picture.
constexpr std::size_t LargestRunLengthFile = 16 * 1024 * 1024;
// Enough of the file to tell how its pixels are coded.
constexpr std::size_t HeaderBytes = 64;

Bytes FileStart(const std::filesystem::path& file) {
    Bytes bytes(HeaderBytes);
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    bytes.resize(std::size_t(std::max<std::streamsize>(stream.gcount(), 0)));
    return bytes;
}

// The picture when the file is a complete uncompressed 24-bit bitmap, read row
// by row; a null image for any other file, which Qt's reader then takes.
QImage ReadPlainBitmap(const std::filesystem::path& file, const Bytes& start) {
    const std::optional<PlainBitmapLayout> layout = ReadPlainBitmapLayout(start, MaxPictureSide);
    if (!layout) {
        return {};
    }
    QFile input(PathText(file));
    if (!input.open(QIODevice::ReadOnly) || !input.seek(qint64(layout->DataOffset))) {
        return {};
    }
    return DecodePlainBitmap(*layout, [&input](std::span<std::uint8_t> row) {
        return input.read(reinterpret_cast<char*>(row.data()), qint64(row.size())) ==
               qint64(row.size());
    });
}

// Qt's own reasons are English.
std::string ReasonOf(QImageReader::ImageReaderError error) {
    switch (error) {
    case QImageReader::FileNotFoundError:
        return "soubor neexistuje";
    case QImageReader::DeviceError:
        return "soubor nelze číst";
    case QImageReader::UnsupportedFormatError:
        return NotAPicture;
    default:
        return "obrázek je poškozený nebo neúplný";
    }
}

} // namespace

QImage LoadBitmap(const std::filesystem::path& file) {
    if (const std::string failure = CzechReadFailure(file); !failure.empty()) {
        throw PlatformError("Nelze načíst obrázek", file, failure);
    }
    const Bytes start = FileStart(file);
    if (const QImage plain = ReadPlainBitmap(file, start); !plain.isNull()) {
        return plain;
    }
    QImageReader reader(PathText(file), "bmp");
    reader.setAllocationLimit(AllocationLimitMegabytes);
    // A few hundred bytes of run-length data can claim thousands of pixels a side:
    // the header is checked before anything is decoded. A negative height is a
    // picture stored top row first.
    const QSize size = reader.size();
    if (std::abs(std::int64_t(size.width())) > MaxPictureSide ||
        std::abs(std::int64_t(size.height())) > MaxPictureSide) {
        throw PlatformError("Nelze načíst obrázek", file,
                            "obrázek má " + std::to_string(size.width()) + " × " +
                                std::to_string(size.height()) + " bodů, smí mít nejvýše " +
                                std::to_string(MaxPictureSide) + " bodů na každé straně");
    }
    if (IsRunLengthBitmap(start)) {
        const QImage picture =
            DecodeRunLengthBitmap(ReadWholeFile(file, LargestRunLengthFile), MaxPictureSide);
        if (picture.isNull()) {
            throw PlatformError("Nelze načíst obrázek", file,
                                ReasonOf(QImageReader::InvalidDataError));
        }
        return picture;
    }
    QImage picture = reader.read();
    if (picture.isNull()) {
        throw PlatformError("Nelze načíst obrázek", file, ReasonOf(reader.error()));
    }
    return picture;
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

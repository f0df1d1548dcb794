/*
 * Loads bitmaps, turning each failure into a PlatformError with a reason, and makes a picture's
 * background transparent by its key colour.
 */
#include "platform/bitmap.h"

#include "platform/czech_reason.h"
#include "platform/error.h"

#include <QImageReader>

namespace padanka {

QImage LoadBitmap(const std::filesystem::path& file) {
    if (const std::string failure = CzechReadFailure(file); !failure.empty()) {
        throw PlatformError("Nelze načíst obrázek", file, failure);
    }
    QImageReader reader(QString::fromStdString(file.string()), "bmp");
    QImage picture = reader.read();
    if (picture.isNull()) {
        throw PlatformError("Nelze načíst obrázek", file, NotAPicture);
    }
    return picture;
}

QImage WithKeyColourRemoved(const QImage& picture) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    if (result.isNull()) {
        return result;
    }
    // QImage counts rows from the top, so the last row is the bottom one. Alpha is forced to
    // opaque here and in the comparison, so colour alone decides; a match becomes 0, fully
    // transparent.
    const QRgb key = result.pixel(0, result.height() - 1) | 0xff000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] | 0xff000000u) == key) {
                line[x] = 0;
            }
        }
    }
    return result;
}

} // namespace padanka

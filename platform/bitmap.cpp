#include "platform/bitmap.h"

#include "platform/error.h"

#include <QFile>
#include <QImageReader>

namespace padanka {

QImage LoadBitmap(const std::filesystem::path& file) {
    const QString name = QString::fromStdString(file.string());
    if (!QFile::exists(name)) {
        throw PlatformError("Nelze načíst obrázek", file, "soubor neexistuje");
    }
    QImageReader reader(name, "bmp");
    QImage picture = reader.read();
    if (picture.isNull()) {
        throw PlatformError("Nelze načíst obrázek", file, reader.errorString().toStdString());
    }
    return picture;
}

QImage WithKeyColourRemoved(const QImage& picture) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    if (result.isNull()) {
        return result;
    }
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

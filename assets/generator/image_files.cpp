#include "image_files.h"

bool saveBmp(const QImage& image, const QString& path) {
    return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
}

bool savePng(const QImage& image, const QString& path) {
    return image.save(path, "PNG");
}

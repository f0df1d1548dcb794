/*
 * Writes finished pictures as BMP, PNG or ICO and reports failure through the returned bool. The
 * icon is assembled in memory first, so a picture that cannot be used leaves the target file
 * untouched.
 */
#include "image_files.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

bool saveBmp(const QImage& image, const QString& path) {
    // The conversion drops the alpha channel.
    return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
}

bool savePng(const QImage& image, const QString& path) {
    return image.save(path, "PNG");
}

bool saveIco(const std::vector<QImage>& images, const QString& path) {
    std::vector<QByteArray> pngs;
    for (const QImage& image : images) {
        if (image.width() > 256 || image.height() > 256) {
            return false;
        }
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
            return false;
        }
        pngs.push_back(png);
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint32 HeaderSize = 6;
    constexpr quint32 EntrySize = 16;
    out << quint16(0) << quint16(1) << quint16(pngs.size());
    // Picture data starts after the header and all entries: with three pictures the first offset
    // is 6 + 3 * 16 = 54.
    quint32 offset = HeaderSize + EntrySize * quint32(pngs.size());
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        // A side of 256 is written as 0, as the entry has one byte for it.
        out << quint8(images[i].width() & 0xff) << quint8(images[i].height() & 0xff) << quint8(0)
            << quint8(0) << quint16(1) << quint16(32) << quint32(pngs[i].size()) << offset;
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs) {
        // Raw writing adds no length prefix, which operator<< would, shifting every offset.
        out.writeRawData(png.constData(), int(png.size()));
    }
    QFile file(path);
    // A short write counts as a failure too.
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size();
}

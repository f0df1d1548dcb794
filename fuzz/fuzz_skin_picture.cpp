// One skin picture through the game's picture path (loading, then the key
// colour), and the whole skin check on a folder in which the input stands for
// one of the fourteen pictures; which one follows from the input's size.
#include "scratch_folder.h"

#include "layout/program_folder.h"
#include "platform/pictures/bitmap.h"
#include "platform/system/error.h"
#include "shell/skin.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>

using namespace padanka;

namespace {

std::filesystem::path SkinFolder() {
    return fuzzing::ScratchFolder() / "skin";
}

Bytes SmallPicture() {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return Bytes(bytes.begin(), bytes.end());
}

const Bytes& GoodPicture() {
    static const Bytes picture = SmallPicture();
    return picture;
}

// Drawn as a control draws it, so that a pixel the decoder left undefined, or
// an index outside the colour table, reaches the painter.
void Paint(const QImage& picture) {
    QImage window(picture.size(), QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::black);
    QPainter painter(&window);
    painter.drawImage(QPoint(0, 0), picture);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::create_directories(SkinFolder());
    for (std::string_view name : files::SkinPictures) {
        fuzzing::WriteInput(SkinFolder() / name, GoodPicture());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file =
        SkinFolder() / files::SkinPictures[size % files::SkinPictures.size()];
    fuzzing::WriteInput(file, std::span(data, size));

    bool loaded = false;
    try {
        const QImage picture = LoadBitmap(file);
        if (picture.width() > MaxPictureSide || picture.height() > MaxPictureSide) {
            fuzzing::Broken("a picture larger than the bound was decoded");
        }
        const QImage keyed = WithKeyColourRemoved(picture);
        if (keyed.size() != picture.size()) {
            fuzzing::Broken("removing the key colour changed the picture's size");
        }
        Paint(picture);
        Paint(keyed);
        loaded = true;
    } catch (const PlatformError& error) {
        if (error.File() != file) {
            fuzzing::Broken("a picture's failure names another file");
        }
    }
    try {
        Skin::Open(SkinFolder());
        if (!loaded) {
            fuzzing::Broken("the skin check passed a picture that cannot be loaded");
        }
    } catch (const PlatformError& error) {
        if (loaded || error.File() != file) {
            fuzzing::Broken("the skin check refused a folder of loadable pictures");
        }
    }
    fuzzing::WriteInput(file, GoodPicture());
    return 0;
}

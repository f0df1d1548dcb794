/*
 * Cuts holes into finished pictures by setting pixels to keyColour. Both public functions first
 * shift chance matches to a near colour, then punch their own holes and the bottom-left pixel,
 * from which the game reads the key.
 */
#include "key_colour.h"

#include "layout/window_layout.h"

#include <QPainter>

namespace {

void removeAccidentalKeyColour(QImage& image) {
    const QRgb nearKey = qRgb(254, 0, 254);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & RGB_MASK) == (keyColour & RGB_MASK)) {
                image.setPixel(x, y, nearKey);
            }
        }
    }
}

} // namespace

void punchFormHoles(QImage& form) {
    removeAccidentalKeyColour(form);
    {
        QPainter painter(&form);
        painter.fillRect(padanka::layout::PauseSlot, QColor::fromRgb(keyColour));
    }
    form.setPixel(0, form.height() - 1, keyColour);
}

// The mask is painted without antialiasing, so its pixels are pure white or black and the shape
// gets a hard edge.
void keyOutside(QImage& image, const QPainterPath& shape) {
    removeAccidentalKeyColour(image);
    QImage mask(image.size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    {
        QPainter painter(&mask);
        painter.fillPath(shape, Qt::white);
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (mask.pixel(x, y) != qRgb(255, 255, 255)) {
                image.setPixel(x, y, keyColour);
            }
        }
    }
    image.setPixel(0, image.height() - 1, keyColour);
}

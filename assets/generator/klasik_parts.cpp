/*
 * Supplies the surfaces the Klasik pictures share: the gridded glass, the frame around it and the
 * grain of the plastic. The glass and the frame go through the caller's painter, while the grain
 * changes pixels in place and therefore needs an image with no active painter.
 */
#include "klasik_parts.h"

#include "bevel.h"
#include "seeded_random.h"

#include <algorithm>

namespace klasik {

void paintLcd(QPainter& painter, const QRect& screen) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(screen, lcd);
    // Lines start one cell in and stop before the far edge: a screen 200 wide gets them at 20, 40
    // and so on up to 180.
    for (int x = screen.left() + 20; x < screen.right(); x += 20) {
        painter.fillRect(QRect(x, screen.top(), 1, screen.height()), lcdGrid);
    }
    for (int y = screen.top() + 20; y < screen.bottom(); y += 20) {
        painter.fillRect(QRect(screen.left(), y, screen.width(), 1), lcdGrid);
    }
    // The glass catches a little light along its top-left edges.
    painter.fillRect(QRect(screen.left(), screen.top(), screen.width(), 1), lcd.darker(112));
    painter.fillRect(QRect(screen.left(), screen.top(), 1, screen.height()), lcd.darker(108));
    painter.restore();
}

void paintBezel(QPainter& painter, const QRect& screen) {
    // Growing by five for five one-pixel rings puts the innermost ring right against the screen
    // without touching it.
    paintBevel(painter, screen.adjusted(-5, -5, 5, 5),
               {
                   {QColor(64, 66, 78), QColor(64, 66, 78)},
                   {QColor(118, 122, 140), QColor(70, 72, 86)},
                   {slate, slate},
                   {slate, slate},
                   {QColor(52, 58, 40), QColor(140, 152, 108)},
               });
}

void addPlasticGrain(QImage& image, const QRect& area, std::uint32_t seed) {
    SeededRandom random(seed);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The cast drops the fraction, so 2.7 shifts by 2, and draws between -1 and 1 leave
            // the pixel as it was. One shift serves all three channels, which changes brightness
            // and hardly the hue.
            const int shift = static_cast<int>(random.between(-3.0, 3.99));
            const QColor colour = QColor::fromRgb(image.pixel(x, y));
            image.setPixel(x, y,
                           qRgb(std::clamp(colour.red() + shift, 0, 255),
                                std::clamp(colour.green() + shift, 0, 255),
                                std::clamp(colour.blue() + shift, 0, 255)));
        }
    }
}

} // namespace klasik

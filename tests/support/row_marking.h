#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace padanka::test {

// The share of a list row's pixels that stand plainly apart from the list's
// own background: a selection drawn in the highlight colour covers most of its
// row, one drawn as inactive (a pale grey on white) none.
inline double PlainlyMarkedShare(const QImage& picture, const QRect& row, QColor background) {
    const QRect inside = row.intersected(picture.rect());
    if (inside.isEmpty()) {
        return 0;
    }
    long marked = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            const int red = colour.red() - background.red();
            const int green = colour.green() - background.green();
            const int blue = colour.blue() - background.blue();
            if (red * red + green * green + blue * blue > 100 * 100) {
                ++marked;
            }
        }
    }
    return double(marked) / (double(inside.width()) * inside.height());
}

} // namespace padanka::test

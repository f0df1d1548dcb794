/*
 * Draws nested one-pixel frames for raised or sunken edges, and blends two colours channel by
 * channel.
 */
#include "bevel.h"

void paintBevel(QPainter& painter, const QRect& outer, std::initializer_list<BevelRing> rings) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QRect ring = outer;
    for (const BevelRing& colours : rings) {
        // The top and left strips stop one pixel short, so the top-right and bottom-left corners
        // belong to the second colour.
        painter.fillRect(QRect(ring.left(), ring.top(), ring.width() - 1, 1), colours.topLeft);
        painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height() - 1), colours.topLeft);
        painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), colours.bottomRight);
        painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), colours.bottomRight);
        ring.adjust(1, 1, -1, -1);
    }
    painter.restore();
}

QColor mixColours(const QColor& from, const QColor& to, double amount) {
    // Adding 0.5 makes the cast round: halfway from 10 to 21 is 15.5 and gives 16.
    auto mix = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()), mix(from.alpha(), to.alpha()));
}

/*
 * Paints the layers of a night sky: an opaque gradient, clouds of added light and scattered stars.
 * The gradient covers whatever was there, so it has to come first; the clouds brighten what lies
 * below them and the stars go on top. Clouds and stars take their positions and sizes from a
 * generator started with the caller's seed, and both restore the painter's state when done.
 */
#include "space_backdrop.h"

#include "seeded_random.h"

#include <QLineF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

void paintDeepSpace(QPainter& painter, const QRectF& area) {
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0.0, QColor(6, 8, 24));
    sky.setColorAt(0.5, QColor(3, 5, 16));
    sky.setColorAt(1.0, QColor(8, 6, 26));
    painter.fillRect(area, sky);
}

void paintNebula(QPainter& painter, QPointF from, QPointF to, double width, const QColor& colour,
                 std::uint32_t seed) {
    SeededRandom random(seed);
    painter.save();
    // Plus adds colour values instead of covering, so overlapping puffs grow brighter.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    // A vector at right angles to the band, one pixel long. The lower limit of 1.0 avoids dividing
    // by zero when both ends are the same point.
    const QPointF across =
        QPointF(to.y() - from.y(), from.x() - to.x()) / std::max(1.0, QLineF(from, to).length());
    constexpr int puffs = 40;
    for (int i = 0; i < puffs; ++i) {
        const double along = random.between(0.0, 1.0);
        // Wider and brighter towards the middle of the band, thin at its ends.
        const double swell = 1.0 - std::abs(along - 0.5) * 1.6;
        // Puffs stray up to 35% of the width to either side, and less near the ends, where `swell`
        // falls from 1.0 to 0.2.
        const QPointF centre =
            from + (to - from) * along + across * random.between(-0.35, 0.35) * width * swell;
        // For a width of 100 the radius is 37.5 to 90 in the middle of the band but 17.5 to 42 at
        // its ends.
        const double radius = width * random.between(0.25, 0.6) * (0.5 + swell);
        QColor core = colour;
        core.setAlphaF(colour.alphaF() * random.between(0.25, 0.7) * swell);
        QColor edge = core;
        edge.setAlpha(0);
        QRadialGradient glow(centre, radius);
        glow.setColorAt(0.0, core);
        glow.setColorAt(1.0, edge);
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius, radius);
    }
    painter.restore();
}

void paintStars(QPainter& painter, const QRectF& area, int count, double brightness,
                std::uint32_t seed) {
    static const QColor tints[] = {QColor(255, 255, 255), QColor(190, 215, 255),
                                   QColor(255, 240, 205), QColor(205, 235, 255)};
    SeededRandom random(seed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.between(area.left(), area.right()),
                         random.between(area.top(), area.bottom()));
        QColor tint = tints[random.next() % 4];
        // Most stars are faint specks; few are bright enough to sparkle.
        const double magnitude = std::pow(random.between(0.0, 1.0), 3.0);
        // The limit matters when `brightness` is above 1, as an alpha must not exceed 1.0. At
        // 0.22, stars range from 0.055 to 0.22.
        tint.setAlphaF(std::min(1.0, (0.25 + 0.75 * magnitude) * brightness));
        const double radius = 0.45 + 0.9 * magnitude;
        // Cubing means a draw must exceed about 0.82 to pass this test. Such a star gets a halo of
        // four times its radius and a thin cross of rays.
        if (magnitude > 0.55) {
            QColor halo = tint;
            halo.setAlphaF(tint.alphaF() * 0.35);
            QRadialGradient glow(at, radius * 4);
            glow.setColorAt(0.0, halo);
            glow.setColorAt(1.0, Qt::transparent);
            painter.setBrush(glow);
            painter.drawEllipse(at, radius * 4, radius * 4);
            painter.setPen(QPen(halo, 0.6));
            painter.drawLine(at - QPointF(radius * 4, 0), at + QPointF(radius * 4, 0));
            painter.drawLine(at - QPointF(0, radius * 4), at + QPointF(0, radius * 4));
            // The rays needed a pen; without this reset the star's disc would get an outline.
            painter.setPen(Qt::NoPen);
        }
        painter.setBrush(tint);
        painter.drawEllipse(at, radius, radius);
    }
    painter.restore();
}

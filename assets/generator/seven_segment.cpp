/*
 * Draws the digits 0 to 9 as seven-segment figures in a skin's colours. A bit mask for each digit
 * sorts the segments into a lit and an unlit path, and each segment is a pointed bar built from a
 * centre line between shared corner points. The whole figure is sheared by the painter's
 * transform, so the geometry itself is written upright.
 */
#include "seven_segment.h"

#include "layout/window_layout.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace {

// The order gives the bit positions in the masks below, so the two must change together.
enum Segment { Top, UpperRight, LowerRight, Bottom, LowerLeft, UpperLeft, Middle, SegmentCount };

// Bit 0 is Top and bit 6 is Middle. Digit 1 is 0b0000110, which sets bits 1 and 2, UpperRight and
// LowerRight.
constexpr std::array<unsigned, 10> litSegments{
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

constexpr double left = 3.6;
constexpr double right = 12.4;
constexpr double top = 3.4;
// Halfway between top and bottom, so the upper and lower segments are equally long.
constexpr double middle = 11.0;
constexpr double bottom = 18.6;
constexpr double thickness = 2.3;
constexpr double gap = 0.55;
// Horizontal shift for each pixel of height, measured from the middle line: the top at 3.4 moves
// right by 0.07 * 7.6, about 0.53, and the bottom moves left by as much.
constexpr double slant = 0.07;

// A segment along the centre line from `a` to `b`, with pointed ends that meet its neighbours.
QPainterPath segmentPath(QPointF a, QPointF b) {
    // A unit vector along the segment. The two points must differ, or this would divide by zero.
    const QPointF along = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF across(-along.y(), along.x());
    const double half = thickness / 2;
    // Both tips are pulled in so neighbouring segments do not touch: the Top segment runs from
    // 4.15 to 11.85 instead of 3.6 to 12.4.
    const QPointF start = a + along * gap;
    const QPointF end = b - along * gap;
    QPainterPath path;
    path.moveTo(start);
    path.lineTo(start + along * half + across * half);
    path.lineTo(end - along * half + across * half);
    path.lineTo(end);
    path.lineTo(end - along * half - across * half);
    path.lineTo(start + along * half - across * half);
    path.closeSubpath();
    return path;
}

QPainterPath segmentShape(int segment) {
    switch (segment) {
    case Top:
        return segmentPath({left, top}, {right, top});
    case UpperRight:
        return segmentPath({right, top}, {right, middle});
    case LowerRight:
        return segmentPath({right, middle}, {right, bottom});
    case Bottom:
        return segmentPath({left, bottom}, {right, bottom});
    case LowerLeft:
        return segmentPath({left, middle}, {left, bottom});
    case UpperLeft:
        return segmentPath({left, top}, {left, middle});
    default:
        return segmentPath({left, middle}, {right, middle});
    }
}

} // namespace

// The digit indexes the mask table directly, so it must be from 0 to 9.
QImage paintSevenSegmentDigit(int digit, const SegmentStyle& style) {
    QImage image(padanka::layout::DigitSize, QImage::Format_RGB32);
    image.fill(style.background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A slight forward lean, as on classic calculator displays.
    painter.setTransform(QTransform(1, 0, -slant, 1, slant * middle, 0));

    QPainterPath lit;
    QPainterPath unlit;
    for (int segment = 0; segment < SegmentCount; ++segment) {
        ((litSegments[digit] >> segment) & 1u ? lit : unlit).addPath(segmentShape(segment));
    }
    painter.fillPath(unlit, style.unlit);
    if (style.glow.alpha() > 0) {
        // Half of the 1.6-wide stroke falls outside the shape and forms the glow. The lit fill has
        // to come after it to cover the inner half.
        painter.strokePath(lit, QPen(style.glow, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.fillPath(lit, style.lit);
    return image;
}

std::array<QImage, 10> paintSevenSegmentDigits(const SegmentStyle& style) {
    std::array<QImage, 10> digits;
    for (int digit = 0; digit < 10; ++digit) {
        digits[digit] = paintSevenSegmentDigit(digit, style);
    }
    return digits;
}

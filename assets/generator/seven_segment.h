#pragma once

#include <QColor>
#include <QImage>

#include <array>

struct SegmentStyle {
    QColor background;
    QColor lit;
    QColor glow;  // a soft halo around lit segments; transparent for none
    QColor unlit; // faint outline of dark segments, as on a real display
};

// One display digit of layout::digitSize, with blank margins so neighbours may overlap a little.
QImage paintSevenSegmentDigit(int digit, const SegmentStyle& style);

std::array<QImage, 10> paintSevenSegmentDigits(const SegmentStyle& style);

#pragma once

#include <QImage>
#include <QPainterPath>

// The game treats pixels of a picture's bottom-left colour as holes.
inline constexpr QRgb keyColour = qRgb(255, 0, 255);

// Each of these first nudges pixels that landed on the key colour by chance,
// so only the deliberate holes remain.

// Every Form.bmp needs the key pixel itself and a hole over the pause label under it.
void punchFormHoles(QImage& form);

// Punches everything outside the hard-edged shape, including the bottom-left pixel.
void keyOutside(QImage& image, const QPainterPath& shape);

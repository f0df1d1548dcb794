#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstdint>

// Colours and pieces the Klasik skin repeats: beige plastic, slate bezels, green LCD glass.
namespace klasik {

inline const QColor plastic(216, 208, 190);
inline const QColor plasticLight(246, 241, 229);
inline const QColor plasticShadow(150, 142, 126);
inline const QColor groove(193, 186, 170);
inline const QColor slate(86, 90, 106);
inline const QColor lcd(176, 188, 138);
inline const QColor lcdGrid(167, 179, 130);
inline const QColor ink(36, 42, 28);
inline const QColor navy(38, 44, 112);
inline const QColor maroon(146, 34, 74);

// The empty LCD board with a faint cell grid.
void paintLcd(QPainter& painter, const QRect& screen);

// A five-pixel slate bezel just outside `screen`, sunk into the plastic.
void paintBezel(QPainter& painter, const QRect& screen);

// Fine grain, so the plastic does not look like a flat fill.
void addPlasticGrain(QImage& image, const QRect& area, std::uint32_t seed);

} // namespace klasik

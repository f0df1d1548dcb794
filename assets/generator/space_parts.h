#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QString>

// Colours and pieces the space skin repeats across its pictures.
namespace space {

inline const QColor displayBackground(3, 10, 20);
inline const QColor neon(70, 200, 255);
inline const QColor plateText(205, 235, 255);
inline const QColor recessFloor(4, 7, 18);

// The empty board: dark and calm, with a faint cell grid so blocks can be lined up by eye.
void paintWell(QPainter& painter, const QRect& well);

// The metal-and-neon frame, five pixels wide, just outside `well`.
void paintWellFrame(QPainter& painter, const QRect& well);

// A two-pixel sunken rim inside `outer`, around a flat display face.
void paintRecess(QPainter& painter, const QRect& outer, const QColor& face);

void paintGlassPanel(QPainter& painter, const QRectF& panel);

// Text with a soft neon halo, its baseline starting at `origin`.
void paintGlowingText(QPainter& painter, QPointF origin, const QString& text, const QFont& font,
                      const QColor& colour);

// "Padanka" in chrome and "2000" in glowing amber, the baseline starting at `origin`.
void paintTitle(QPainter& painter, QPointF origin, const QFont& font);
double titleWidth(const QFont& font);

// A brushed-metal button face with a neon rim and a centred label.
void paintMetalPlate(QPainter& painter, const QRectF& plate, double radius, const QString& label,
                     const QFont& font);

} // namespace space

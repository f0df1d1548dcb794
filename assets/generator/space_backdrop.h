#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <cstdint>

// Pieces of the deep-space look shared by the space skin and the about picture.

void paintDeepSpace(QPainter& painter, const QRectF& area);

// A soft cloud of light along the line from `from` to `to`, added to what is below.
void paintNebula(QPainter& painter, QPointF from, QPointF to, double width, const QColor& colour,
                 std::uint32_t seed);

// Scattered stars; `brightness` scales them all, so quiet areas can get a fainter sky.
void paintStars(QPainter& painter, const QRectF& area, int count, double brightness,
                std::uint32_t seed);

#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

#include <initializer_list>

// Hard-edged rings drawn inward from `outer`, one colour pair per ring, outermost first:
// the first colour of a pair lights the top and left edges, the second the bottom and right.
struct BevelRing {
    QColor topLeft;
    QColor bottomRight;
};
void paintBevel(QPainter& painter, const QRect& outer, std::initializer_list<BevelRing> rings);

QColor mixColours(const QColor& from, const QColor& to, double amount);

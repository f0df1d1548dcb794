#include "window_icon.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// How one size is drawn (256 for any size not listed). Blocks sit on whole pixels
// so that no size is a blurred copy of another.
struct IconStyle {
    int block;    // side of one block in pixels
    int bevel;    // width of the light and dark edges; 0 for none
    bool lit;     // light top and left edges; at 16 pixels only the shadow reads
    bool shaded;  // a gradient across each block's face
    qreal corner; // radius of the tile's corners
};

IconStyle StyleFor(int size) {
    switch (size) {
    case 16:
        return {3, 1, false, false, 2.5};
    case 24:
        return {5, 1, true, false, 4};
    case 32:
        return {7, 1, true, false, 5};
    case 48:
        return {10, 2, true, true, 7};
    case 64:
        return {14, 2, true, true, 10};
    case 128:
        return {29, 4, true, true, 20};
    default:
        return {58, 8, true, true, 40};
    }
}

void PaintBlock(QPainter& painter, const QRect& square, const QColor& colour,
                const IconStyle& style) {
    painter.fillRect(square, colour);
    if (style.shaded) {
        QLinearGradient face(square.topLeft(), square.bottomRight());
        face.setColorAt(0.0, colour.lighter(118));
        face.setColorAt(1.0, colour.darker(115));
        painter.fillRect(square, face);
    }
    const int bevel = style.bevel;
    const int side = square.width();
    if (style.lit) {
        painter.fillRect(QRect(square.left(), square.top(), side - bevel, bevel),
                         colour.lighter(160));
        painter.fillRect(QRect(square.left(), square.top(), bevel, side - bevel),
                         colour.lighter(135));
    }
    painter.fillRect(QRect(square.left(), square.bottom() - bevel + 1, side, bevel),
                     colour.darker(170));
    painter.fillRect(QRect(square.right() - bevel + 1, square.top(), bevel, side),
                     colour.darker(140));
}

} // namespace

QImage paintWindowIcon(int size) {
    const IconStyle style = StyleFor(size);
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(0, 0, 0, size);
    tile.setColorAt(0.0, QColor(22, 34, 80));
    tile.setColorAt(1.0, QColor(6, 8, 26));
    painter.setBrush(tile);
    const qreal frame = qMax(1, size / 32);
    painter.setPen(QPen(QColor(90, 180, 255), frame));
    painter.drawRoundedRect(QRectF(frame / 2, frame / 2, size - frame, size - frame), style.corner,
                            style.corner);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const int margin = (size - 4 * style.block) / 2;
    const auto paintCell = [&](QPoint cell, const QColor& colour) {
        const QRect square(margin + cell.x() * style.block, margin + cell.y() * style.block,
                           style.block, style.block);
        PaintBlock(painter, square, colour, style);
    };
    const QColor cyan(40, 190, 255);
    const QColor orange(255, 150, 40);
    const QColor green(80, 220, 100);
    const QColor red(240, 70, 80);
    // A T piece on its way down onto a nearly full floor.
    for (QPoint cell : {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(1, 1)}) {
        paintCell(cell, cyan);
    }
    for (QPoint cell : {QPoint(0, 3), QPoint(1, 3), QPoint(0, 2)}) {
        paintCell(cell, orange);
    }
    for (QPoint cell : {QPoint(2, 3), QPoint(3, 3), QPoint(3, 2)}) {
        paintCell(cell, green);
    }
    paintCell(QPoint(3, 1), red);
    return icon;
}

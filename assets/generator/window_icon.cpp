#include "window_icon.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int block = 7;

void paintBlock(QPainter& painter, QPoint cell, const QColor& colour) {
    const QRect square(2 + cell.x() * block, 2 + cell.y() * block, block, block);
    painter.fillRect(square, colour);
    painter.fillRect(QRect(square.left(), square.top(), block - 1, 1), colour.lighter(160));
    painter.fillRect(QRect(square.left(), square.top(), 1, block - 1), colour.lighter(135));
    painter.fillRect(QRect(square.left(), square.bottom(), block, 1), colour.darker(170));
    painter.fillRect(QRect(square.right(), square.top(), 1, block), colour.darker(140));
}

} // namespace

QImage paintWindowIcon() {
    QImage icon(32, 32, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(0, 0, 0, 32);
    tile.setColorAt(0.0, QColor(22, 34, 80));
    tile.setColorAt(1.0, QColor(6, 8, 26));
    painter.setBrush(tile);
    painter.setPen(QPen(QColor(90, 180, 255), 1));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QColor cyan(40, 190, 255);
    const QColor orange(255, 150, 40);
    const QColor green(80, 220, 100);
    const QColor red(240, 70, 80);
    // A T piece on its way down onto a nearly full floor.
    for (QPoint cell : {QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(1, 1)}) {
        paintBlock(painter, cell, cyan);
    }
    for (QPoint cell : {QPoint(0, 3), QPoint(1, 3), QPoint(0, 2)}) {
        paintBlock(painter, cell, orange);
    }
    for (QPoint cell : {QPoint(2, 3), QPoint(3, 3), QPoint(3, 2)}) {
        paintBlock(painter, cell, green);
    }
    paintBlock(painter, QPoint(3, 1), red);
    return icon;
}

/*
 * Draws the icon straight at the requested size instead of scaling one picture: the paper with
 * antialiasing, then the blocks as plain integer rectangles. Sheet, fold, block and bevel sizes
 * all derive from the size, so a changed proportion moves what follows. The well map holds one
 * character per cell, which BlockColour turns into a colour.
 */
#include "saved_game_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// A well of 4 x 5 blocks: a T on its way down, a nearly full floor. Row 0 is the top.
constexpr const char* Well[] = {
    ".TTT", "..T.", "....", "O..G", "OOGG",
};

// Any letter but T and O gives green, which serves G; the caller skips '.' before asking.
QColor BlockColour(char block) {
    switch (block) {
    case 'T':
        return QColor(40, 190, 255);
    case 'O':
        return QColor(255, 150, 40);
    default:
        return QColor(80, 220, 100);
    }
}

} // namespace

QImage paintSavedGameIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);

    // The sheet is upright, as file icons are: 3/4 as wide as high.
    const qreal line = qMax(1, size / 32);
    const qreal height = size - line;
    const qreal width = qRound(size * 0.75);
    const qreal left = qRound((size - width) / 2);
    const qreal top = line / 2;
    const qreal fold = qRound(width / 3);
    QPolygonF sheet;
    sheet << QPointF(left, top) << QPointF(left + width - fold, top)
          << QPointF(left + width, top + fold) << QPointF(left + width, top + height)
          << QPointF(left, top + height);
    painter.setPen(QPen(QColor(90, 180, 255), line));
    painter.setBrush(QColor(22, 34, 80));
    painter.drawPolygon(sheet);
    QPolygonF corner;
    corner << QPointF(left + width - fold, top) << QPointF(left + width - fold, top + fold)
           << QPointF(left + width, top + fold);
    painter.setBrush(QColor(120, 150, 210));
    painter.drawPolygon(corner);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The blocks on whole pixels, below the fold.
    const int block = qMax(2, int(width - 4 * line) / 5);
    // Dividing by 5 for 4 columns leaves room at the sides. At size 32, block is 4, wellLeft and
    // wellTop are 8, and the well ends at y 28.
    const int wellLeft = int(left + (width - 4 * block) / 2);
    const int wellTop = int(top + height - line - 5 * block - qMax(1, size / 16));
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            const char cell = Well[row][column];
            if (cell == '.') {
                continue;
            }
            const QColor colour = BlockColour(cell);
            const QRect square(wellLeft + column * block, wellTop + row * block, block, block);
            painter.fillRect(square, colour);
            // Smaller blocks, such as the 4 pixel ones at size 32, stay flat; at 48 they are 6
            // pixels with a one-pixel bevel.
            if (block >= 5) {
                const int bevel = qMax(1, block / 7);
                painter.fillRect(QRect(square.left(), square.bottom() - bevel + 1, block, bevel),
                                 colour.darker(170));
                painter.fillRect(QRect(square.right() - bevel + 1, square.top(), bevel, block),
                                 colour.darker(140));
                painter.fillRect(QRect(square.left(), square.top(), block - bevel, bevel),
                                 colour.lighter(160));
            }
        }
    }
    return icon;
}

#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

// Line drawings for the three window buttons, in the 16 × 16 space of one button.
QPainterPath aboutSymbol();
QPainterPath minimiseSymbol();
QPainterPath closeSymbol();

// How a skin draws the plates of the three window buttons.
struct TitleButtonStyle {
    QColor faceTop;
    QColor faceBottom;
    QColor edge;
    qreal cornerRadius;
    QColor symbol;
    qreal symbolWidth;
};

// The about, minimise and close buttons at their places in the window.
void paintTitleButtons(QPainter& painter, const TitleButtonStyle& style);

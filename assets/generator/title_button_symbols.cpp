#include "title_button_symbols.h"

QPainterPath aboutSymbol() {
    QPainterPath info;
    info.addEllipse(QPointF(8, 4.6), 0.4, 0.4);
    info.moveTo(8, 7.5);
    info.lineTo(8, 11.8);
    return info;
}

QPainterPath minimiseSymbol() {
    QPainterPath line;
    line.moveTo(4.5, 11.5);
    line.lineTo(11.5, 11.5);
    return line;
}

QPainterPath closeSymbol() {
    QPainterPath cross;
    cross.moveTo(5, 5);
    cross.lineTo(11, 11);
    cross.moveTo(11, 5);
    cross.lineTo(5, 11);
    return cross;
}

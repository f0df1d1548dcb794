/*
 * Draws the title bar buttons: a rounded face with a line symbol on it. Symbols are open paths
 * measured from the button's top left corner and centred around x = 8, so one routine can stroke
 * them on any button, in the colour and width the style gives.
 */
#include "title_button_symbols.h"

#include "layout/window_layout.h"

#include <QLinearGradient>
#include <QPainter>

QPainterPath aboutSymbol() {
    QPainterPath info;
    // Too small to see by itself; the pen's width makes it a dot. A 1.6 pen gives 2.4 pixels
    // across, a little wider than the stem.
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

namespace {

void paintTitleButton(QPainter& painter, const QRect& button, const QPainterPath& symbol,
                      const TitleButtonStyle& style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(button.topLeft(), button.bottomLeft());
    face.setColorAt(0.0, style.faceTop);
    face.setColorAt(1.0, style.faceBottom);
    painter.setBrush(face);
    painter.setPen(QPen(style.edge, 1));
    painter.drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), style.cornerRadius,
                            style.cornerRadius);
    // Comes after the face, which is placed in window coordinates, and moves the origin for the
    // symbol.
    painter.translate(button.topLeft());
    // With a brush left on, the path would be filled as well as stroked.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(style.symbol, style.symbolWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(symbol);
    painter.restore();
}

} // namespace

void paintTitleButtons(QPainter& painter, const TitleButtonStyle& style) {
    paintTitleButton(painter, padanka::layout::AboutButton, aboutSymbol(), style);
    paintTitleButton(painter, padanka::layout::MinimiseButton, minimiseSymbol(), style);
    paintTitleButton(painter, padanka::layout::CloseButton, closeSymbol(), style);
}

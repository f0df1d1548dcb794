/*
 * Draws the same text twice in each paint event, shadow first, so that the text itself covers the
 * shadow wherever the two overlap.
 */
#include "records/shadow_label.h"

#include <QPainter>

namespace padanka {

ShadowLabel::ShadowLabel(const QString& text, const QColor& colour, const QColor& shadowColour,
                         int shadowDepth, QWidget* parent)
    : QWidget(parent), text_(text), colour_(colour), shadowColour_(shadowColour),
      shadowDepth_(shadowDepth) {}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    constexpr int alignment = Qt::AlignHCenter | Qt::AlignTop;
    painter.setPen(shadowColour_);
    // The whole rectangle moves, so a depth of 2 shifts the centred text 2 pixels right and down.
    painter.drawText(rect().translated(shadowDepth_, shadowDepth_), alignment, text_);
    painter.setPen(colour_);
    painter.drawText(rect(), alignment, text_);
}

} // namespace padanka

/*
 * Paints one string twice, first shifted in the shadow colour and then in place in the text
 * colour, and gives Qt a static-text accessibility interface for the widget.
 */
#include "records/shadow_label.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace padanka {
namespace {

QAccessibleInterface* ShadowLabelAccessibilityFactory(const QString&, QObject* object) {
    auto* label = dynamic_cast<ShadowLabel*>(object);
    return label == nullptr ? nullptr : new QAccessibleWidget(label, QAccessible::StaticText);
}

} // namespace

ShadowLabel::ShadowLabel(const QString& text, const QColor& colour, const QColor& shadowColour,
                         int shadowDepth, QWidget* parent)
    : QWidget(parent), text_(text), colour_(colour), shadowColour_(shadowColour),
      shadowDepth_(shadowDepth) {
    // Naming tells assistive technology, which asks the factory at once.
    QAccessible::installFactory(ShadowLabelAccessibilityFactory);
    setAccessibleName(text);
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    constexpr int alignment = Qt::AlignHCenter | Qt::AlignTop;
    // The shadow is drawn first so that the text covers it where the two overlap. With a depth of
    // 2 it lies 2 pixels right and 2 down.
    painter.setPen(shadowColour_);
    painter.drawText(rect().translated(shadowDepth_, shadowDepth_), alignment, text_);
    painter.setPen(colour_);
    painter.drawText(rect(), alignment, text_);
}

} // namespace padanka

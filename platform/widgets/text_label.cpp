/*
 * Keeps a label's caption, font and colours and draws them within the control's rectangle.
 * Changing the caption refits the rectangle if fitting is on, repaints, and then announces the old
 * words against the new.
 */
#include "platform/widgets/text_label.h"

#include <QFontMetrics>
#include <QPainter>

namespace padanka {

TextLabel::TextLabel(Surface& surface, const QRect& geometry)
    : Control(surface, geometry), leastSize_(geometry.size()) {}

void TextLabel::SetCaption(const QString& caption) {
    if (caption != caption_) {
        // Read before caption_ changes, because a label without a given name is named by its
        // caption.
        const QString nameBefore = AccessibleName();
        const QString before = caption_;
        caption_ = caption;
        Fit();
        Repaint();
        AnnounceChange(before, nameBefore);
    }
}

QString TextLabel::AccessibleName() const {
    const QString given = Control::AccessibleName();
    return given.isEmpty() ? caption_ : given;
}

void TextLabel::SetFont(const QFont& font) {
    font_ = font;
    Fit();
    Repaint();
}

void TextLabel::FitCaption() {
    fitsCaption_ = true;
    Fit();
}

void TextLabel::Fit() {
    if (fitsCaption_) {
        // Measured from the first size, not the present one, so a shorter caption shrinks the
        // label again: with a least size of 100 by 20, text of 140 by 16 gives 140 by 20.
        Resize(leastSize_.expandedTo(QFontMetrics(font_).size(Qt::TextSingleLine, caption_)));
    }
}

void TextLabel::SetColour(const QColor& colour) {
    colour_ = colour;
    Repaint();
}

void TextLabel::SetAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    Repaint();
}

void TextLabel::SetBackground(const QColor& background) {
    background_ = background;
    Repaint();
}

void TextLabel::Paint(QPainter& painter) const {
    if (background_.isValid()) {
        painter.fillRect(Geometry(), background_);
    }
    painter.setFont(font_);
    painter.setPen(colour_);
    painter.drawText(Geometry(), int(alignment_), caption_);
}

} // namespace padanka

/*
 * Turns pointer events into the button's held and hovered state and draws it from that state. A
 * left press arms an enabled button, moves update only whether the pointer is over it, and a left
 * release over an armed button runs the command through Click. Changes of state ask for a repaint,
 * and Paint itself changes nothing.
 */
#include "platform/widgets/picture_button.h"

#include <QPainter>

namespace padanka {

PictureButton::PictureButton(Surface& surface, const QRect& geometry, Frame frame)
    : Control(surface, geometry), frame_(frame) {}

void PictureButton::SetBitmap(const QImage& bitmap) {
    bitmap_ = bitmap;
    Repaint();
}

void PictureButton::SetCaption(const QString& caption, const QFont& font, const QColor& colour) {
    caption_ = caption;
    font_ = font;
    colour_ = colour;
    Repaint();
}

void PictureButton::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling a button that is held drops the press, so the release that follows does not click.
    if (!enabled) {
        pressed_ = false;
    }
    Repaint();
}

QString PictureButton::AccessibleName() const {
    const QString given = Control::AccessibleName();
    return given.isEmpty() ? caption_ : given;
}

void PictureButton::Click() {
    // Assistive technology gets here without a press, so the enabled flag has to be checked again.
    if (enabled_ && OnClick) {
        OnClick();
    }
}

void PictureButton::Paint(QPainter& painter) const {
    const QRect area = Geometry();
    const QPoint offset = IsHeldDown() ? QPoint(1, 1) : QPoint(0, 0);
    int captionTop = area.top();
    if (!bitmap_.isNull()) {
        // Half the spare room goes on each side: a bitmap 20 wide in an area 50 wide at left 10
        // starts at 10 + 30 / 2 = 25.
        const QPoint corner(area.left() + (area.width() - bitmap_.width()) / 2,
                            area.top() + (area.height() - bitmap_.height()) / 2);
        painter.drawImage(corner + offset, bitmap_);
        captionTop = corner.y() + bitmap_.height();
    }
    if (!caption_.isEmpty()) {
        painter.setFont(font_);
        painter.setPen(colour_);
        if (bitmap_.isNull()) {
            painter.drawText(area.translated(offset), Qt::AlignCenter, caption_);
        } else {
            // QRect's bottom is its last row, hence the + 1: with a bottom of 39 and a caption top
            // of 30 the height is 10, rows 30 to 39.
            const QRect below(area.left(), captionTop, area.width(),
                              area.bottom() - captionTop + 1);
            painter.drawText(below.translated(offset), Qt::AlignHCenter | Qt::AlignTop, caption_);
        }
    }
    if (frame_ == Frame::OnHover && hovered_ && enabled_) {
        const QColor light(255, 255, 255);
        const QColor dark(128, 128, 128);
        const bool sunken = pressed_;
        const QRect edge = area.adjusted(0, 0, -1, -1);
        painter.setPen(sunken ? dark : light);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(sunken ? light : dark);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
}

void PictureButton::PointerPressed(const PointerEvent& event) {
    if (enabled_ && event.Button == Qt::LeftButton) {
        pressed_ = true;
        Repaint();
    }
}

void PictureButton::PointerMoved(const PointerEvent& event) {
    const bool over = Geometry().contains(event.Position);
    if (over != hovered_) {
        hovered_ = over;
        Repaint();
    }
}

void PictureButton::PointerReleased(const PointerEvent& event) {
    if (event.Button != Qt::LeftButton || !pressed_) {
        return;
    }
    // The state is settled before Click, because the command may change this button, for instance
    // disable it.
    pressed_ = false;
    hovered_ = Geometry().contains(event.Position);
    Repaint();
    if (hovered_) {
        Click();
    }
}

void PictureButton::PointerEntered() {
    hovered_ = true;
    Repaint();
}

void PictureButton::PointerLeft() {
    hovered_ = false;
    Repaint();
}

} // namespace padanka

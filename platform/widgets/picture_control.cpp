/*
 * Draws an image at the control's corner and passes pointer events to optional callbacks, adding a
 * click when a left press and its release both land on the control.
 */
#include "platform/widgets/picture_control.h"

#include <QPainter>

namespace padanka {

PictureControl::PictureControl(Surface& surface, const QRect& geometry)
    : Control(surface, geometry) {}

void PictureControl::ShowPicture(const QImage& picture) {
    // Copies that share pixel data have the same key, so no pixels are compared; equal images
    // loaded separately still repaint.
    if (picture.cacheKey() != picture_.cacheKey()) {
        picture_ = picture;
        Repaint();
    }
}

void PictureControl::Paint(QPainter& painter) const {
    if (!picture_.isNull()) {
        painter.drawImage(Geometry().topLeft(), picture_);
    }
}

void PictureControl::PointerPressed(const PointerEvent& event) {
    if (event.Button == Qt::LeftButton) {
        leftPressed_ = true;
    }
    if (OnPress) {
        OnPress(event);
    }
}

void PictureControl::PointerMoved(const PointerEvent& event) {
    if (OnMove) {
        OnMove(event);
    }
}

void PictureControl::PointerReleased(const PointerEvent& event) {
    // Decided before leftPressed_ is cleared and OnRelease runs. With the control at (100, 50) and
    // 20 by 20 in size, a release at (119, 60) becomes (19, 10) and clicks; (120, 60) becomes (20,
    // 10), just outside.
    const bool click =
        event.Button == Qt::LeftButton && leftPressed_ &&
        QRect(QPoint(0, 0), Geometry().size()).contains(event.Position - Geometry().topLeft());
    if (event.Button == Qt::LeftButton) {
        leftPressed_ = false;
    }
    if (OnRelease) {
        OnRelease(event);
    }
    if (click && OnClick) {
        OnClick();
    }
}

} // namespace padanka

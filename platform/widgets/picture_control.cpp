#include "platform/widgets/picture_control.h"

#include "platform/pictures/picture_cache.h"

#include <QPainter>

namespace padanka {

PictureControl::PictureControl(Surface& surface, const QRect& geometry, bool transparent)
    : Control(surface, geometry), transparent_(transparent) {}

void PictureControl::LoadPicture(const std::filesystem::path& file) {
    QImage loaded = CachedBitmap(file, transparent_);
    // The same decoded picture again leaves nothing to paint.
    if (loaded.cacheKey() != picture_.cacheKey()) {
        picture_ = std::move(loaded);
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

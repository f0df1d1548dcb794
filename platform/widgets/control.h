#pragma once

#include "platform/widgets/pointer_event.h"

#include <QRect>
#include <QString>

class QPainter;

namespace padanka {

class Surface;

// A lightweight control painted by its window: it has a place, a shown flag and
// a hint, and receives the pointer while it is the topmost shown control under it.
// Controls stack in the order they were made; later ones lie on top.
class Control {
public:
    Control(Surface& surface, const QRect& geometry);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QRect& Geometry() const { return geometry_; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint) { hint_ = hint; }

    virtual void Paint(QPainter& painter) const = 0;
    virtual void PointerPressed(const PointerEvent&) {}
    virtual void PointerMoved(const PointerEvent&) {}
    virtual void PointerReleased(const PointerEvent&) {}
    virtual void PointerEntered() {}
    virtual void PointerLeft() {}

protected:
    void Repaint() const;
    // Keeps the top left corner; what the old size covered is painted again.
    void Resize(const QSize& size);

private:
    Surface& surface_;
    QRect geometry_;
    bool visible_ = true;
    QString hint_;
};

} // namespace padanka

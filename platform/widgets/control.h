#pragma once

#include "platform/widgets/pointer_event.h"

#include <QAccessible>
#include <QRect>
#include <QString>
#include <optional>

class QPainter;

namespace padanka {

class Surface;

// A lightweight control painted by its window: it has a place, a shown flag and
// a hint, and receives the pointer while it is the topmost shown control under it.
// Controls stack in the order they were made; later ones lie on top.
// Assistive technology is told of the controls that have a role, with their
// name, the hint as their description, and the words they show.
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

    // A control without a role (a picture, a cell) is left out of what assistive
    // technology is shown.
    virtual QAccessible::Role AccessibleRole() const { return QAccessible::NoRole; }
    virtual QString AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const QString& name) { accessibleName_ = name; }
    // The words the control shows, for a control of text.
    virtual QString AccessibleText() const { return {}; }
    // The number it shows, for a control that shows one.
    virtual std::optional<int> AccessibleValue() const { return std::nullopt; }
    // Words that only repeat what a picture below shows take no pointer.
    virtual bool TakesPointer() const { return true; }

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
    // Tells assistive technology that the words shown, and with them perhaps the
    // name, changed from these; silent while the window is not on the screen or
    // nobody listens.
    void AnnounceChange(const QString& textBefore, const QString& nameBefore) const;

private:
    Surface& surface_;
    QRect geometry_;
    bool visible_ = true;
    QString hint_;
    QString accessibleName_;
};

} // namespace padanka

/*
 * Keeps a control registered with its surface for as long as it lives, and has its rectangle
 * painted again when its size or visibility changes.
 */
#include "platform/widgets/control.h"

#include "platform/widgets/surface.h"
#include "platform/widgets/surface_accessibility.h"

namespace padanka {

Control::Control(Surface& surface, const QRect& geometry) : surface_(surface), geometry_(geometry) {
    surface_.Register(this);
    Repaint();
}

// Uses the surface, which must therefore outlive the control.
Control::~Control() {
    Repaint();
    surface_.Unregister(this);
}

void Control::SetVisible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        Repaint();
    }
}

void Control::Resize(const QSize& size) {
    if (size != geometry_.size()) {
        // Covers the old rectangle: narrowed from 100 to 60, the control leaves 40 to clear.
        Repaint();
        geometry_.setSize(size);
        Repaint();
    }
}

void Control::AnnounceChange(const QString& textBefore, const QString& nameBefore) const {
    AnnounceControlChange(surface_, const_cast<Control&>(*this), textBefore, nameBefore);
}

void Control::Repaint() const {
    surface_.update(geometry_);
}

} // namespace padanka

/*
 * Hosts controls that are not widgets: it paints them, routes the mouse to them and offers them to
 * assistive technology. They are painted in the order they registered, so hit tests run backwards
 * to find the topmost first. A press grabs the control under it, which then gets the moves and
 * releases until no button is down; without a grab, moves keep the hovered control current. The
 * surface holds plain pointers, so a control must be unregistered before it goes away.
 */
#include "platform/widgets/surface.h"

#include "platform/widgets/control.h"
#include "platform/widgets/surface_accessibility.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace padanka {
namespace {

PointerEvent ToPointerEvent(const QMouseEvent& event, bool doubleClick) {
    PointerEvent pointer;
    pointer.Position = event.position().toPoint();
    pointer.GlobalPosition = event.globalPosition().toPoint();
    pointer.Button = event.button();
    pointer.Buttons = event.buttons();
    pointer.Modifiers = event.modifiers();
    pointer.DoubleClick = doubleClick;
    return pointer;
}

} // namespace

Surface::Surface(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    QAccessible::installFactory(SurfaceAccessibilityFactory);
}

Surface::~Surface() {
    for (const auto& [control, id] : accessibleIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

void Surface::Register(Control* control) {
    controls_.push_back(control);
}

void Surface::Unregister(Control* control) {
    std::erase(controls_, control);
    if (const auto found = accessibleIds_.find(control); found != accessibleIds_.end()) {
        QAccessible::deleteAccessibleInterface(found->second);
        accessibleIds_.erase(found);
    }
    // A control can go away in the middle of a drag or under the pointer; the next mouse event
    // would otherwise reach it through these pointers.
    if (grabbed_ == control) {
        grabbed_ = nullptr;
    }
    if (hovered_ == control) {
        hovered_ = nullptr;
    }
}

Control* Surface::ControlAt(const QPoint& position) const {
    auto found = std::find_if(controls_.rbegin(), controls_.rend(), [&](const Control* control) {
        // A control that takes no pointer is looked through, so the one beneath it gets the press.
        return control->Visible() && control->TakesPointer() &&
               control->Geometry().contains(position);
    });
    return found == controls_.rend() ? nullptr : *found;
}

QAccessibleInterface* Surface::AccessibleOf(Control& control) {
    if (const auto found = accessibleIds_.find(&control); found != accessibleIds_.end()) {
        return QAccessible::accessibleInterface(found->second);
    }
    QAccessibleInterface* made = MakeControlAccessible(*this, control);
    // A failed attempt is not remembered, so the next call tries again; a registered interface is
    // found by its id from then on.
    if (made != nullptr) {
        accessibleIds_[&control] = QAccessible::registerAccessibleInterface(made);
    }
    return made;
}

void Surface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    for (const Control* control : controls_) {
        if (control->Visible() && control->Geometry().intersects(event->rect())) {
            // Saving and restoring keeps one control's pen, font and clip from reaching the next.
            painter.save();
            painter.setClipRect(control->Geometry());
            control->Paint(painter);
            painter.restore();
        }
    }
}

// A press of one button alone starts a new grab: a release that never came
// (the compositor took the pointer for a window move) must not keep the old one.
void Surface::Press(QMouseEvent* event, bool doubleClick) {
    // A right press while the left button is held has two buttons in buttons() and one in
    // button(), so it goes to the control already grabbed.
    if (grabbed_ == nullptr || event->buttons() == event->button()) {
        grabbed_ = ControlAt(event->position().toPoint());
    }
    if (grabbed_ != nullptr) {
        grabbed_->PointerPressed(ToPointerEvent(*event, doubleClick));
    }
}

void Surface::mousePressEvent(QMouseEvent* event) {
    Press(event, false);
}

void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this in place of the second press, so it must grab and press too, or the second of
    // two quick clicks would be lost.
    Press(event, true);
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
    if (grabbed_ != nullptr) {
        grabbed_->PointerMoved(ToPointerEvent(*event, false));
        return;
    }
    SetHovered(ControlAt(event->position().toPoint()));
    if (hovered_ != nullptr) {
        hovered_->PointerMoved(ToPointerEvent(*event, false));
    }
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    Control* target = grabbed_;
    // buttons() no longer includes the button just released. The grab ends before the control is
    // told, so a command that handles further events meanwhile does not meet the old grab.
    if (event->buttons() == Qt::NoButton) {
        grabbed_ = nullptr;
    }
    if (target != nullptr) {
        target->PointerReleased(ToPointerEvent(*event, false));
    }
    // Hovering stood still during the grab, so it catches up here with whatever is now under the
    // pointer.
    SetHovered(ControlAt(event->position().toPoint()));
}

void Surface::leaveEvent(QEvent* event) {
    SetHovered(nullptr);
    QWidget::leaveEvent(event);
}

bool Surface::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Control* control = ControlAt(help->pos());
        if (control != nullptr && !control->Hint().isEmpty()) {
            // Given the control's rectangle, Qt hides the tip once the pointer leaves it.
            QToolTip::showText(help->globalPos(), control->Hint(), this, control->Geometry());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void Surface::SetHovered(Control* control) {
    // Staying on the same control ends here, so it is not told again that the pointer entered.
    if (control == hovered_) {
        return;
    }
    if (hovered_ != nullptr) {
        hovered_->PointerLeft();
    }
    hovered_ = control;
    if (hovered_ != nullptr) {
        hovered_->PointerEntered();
    }
}

} // namespace padanka

/*
 * Presents a Surface to assistive technology as a tree: its own child widgets first, then the
 * painted controls that pass one shared test of role, visibility and name. Qt enters through the
 * factory, walks the children of AccessibleSurface and gets the object for a painted control from
 * Surface::AccessibleOf, so repeated walks meet the same one. Changes travel the other way: after
 * a control's words have changed, events go out through Tell, to the process-wide listener if one
 * is set and to Qt otherwise.
 */
#include "platform/widgets/surface_accessibility.h"

#include "platform/widgets/picture_button.h"
#include "platform/widgets/surface.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace padanka {
namespace {

// Set and read without a lock, so both must happen on one thread.
AccessibleEventListener listener = nullptr;

// The event lives on the caller's stack and is passed by address, so a receiver must finish with
// it before returning.
void Tell(QAccessibleEvent& event) {
    if (listener != nullptr) {
        listener(&event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

// Text is there even while it reads nothing (the game-over label during play);
// a button is there once it has a name to be called by.
bool IsShownToAssistiveTechnology(const Control& control) {
    const QAccessible::Role role = control.AccessibleRole();
    return role != QAccessible::NoRole && control.Visible() &&
           (role != QAccessible::Button || !control.AccessibleName().isEmpty());
}

// A painted control as a leaf of the tree. A PictureButton offers the action interface, any other
// control the text interface, and either one the value interface while it has a number. The action
// methods use button_ unchecked, which holds because interface_cast hands that interface out for
// buttons alone.
class AccessibleControl final : public QAccessibleInterface,
                                public QAccessibleActionInterface,
                                public QAccessibleTextInterface,
                                public QAccessibleValueInterface {
public:
    AccessibleControl(Surface& surface, Control& control)
        : surface_(&surface), control_(control), button_(dynamic_cast<PictureButton*>(&control)) {}

    // The QPointer turns null when the surface is destroyed. This has to be asked before rect() or
    // state(), which use the surface unchecked.
    bool isValid() const override { return !surface_.isNull(); }
    // With no QObject to point to, events about a control must be built from its interface, as
    // AnnounceControlChange does.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(surface_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // Geometry is relative to the surface, so its corner is mapped to the screen and its size
    // kept: a control at (10, 20) on a surface whose corner is at (300, 200) reports (310, 220).
    QRect rect() const override {
        const QRect place = control_.Geometry();
        return QRect(surface_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return control_.AccessibleRole(); }
    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return control_.AccessibleName();
        case QAccessible::Description:
            return control_.Hint();
        case QAccessible::Value:
            return control_.AccessibleText();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State state;
        state.disabled = button_ != nullptr && !button_->Enabled();
        // A control whose own flag says visible still counts as invisible while its surface is
        // hidden.
        state.invisible = !control_.Visible() || !surface_->isVisible();
        state.pressed = button_ != nullptr && button_->IsHeldDown();
        state.readOnly = button_ == nullptr;
        return state;
    }

    // The result is a void pointer, so the cast to the exact base must happen here: with several
    // bases, each one sits at its own address within the object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::ActionInterface:
            return button_ != nullptr ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
        case QAccessible::TextInterface:
            return button_ == nullptr ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        case QAccessible::ValueInterface:
            return control_.AccessibleValue() ? static_cast<QAccessibleValueInterface*>(this)
                                              : nullptr;
        default:
            return nullptr;
        }
    }

    QStringList actionNames() const override {
        return button_->Enabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            button_->Click();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The words are read, never selected or edited.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString words = control_.AccessibleText();
        // A reversed range or a start outside the words gives nothing, while an end beyond them is
        // cut by mid: for "abc", offsets 1 to 10 give "bc".
        if (startOffset < 0 || endOffset < startOffset || startOffset > words.size()) {
            return {};
        }
        return words.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(control_.AccessibleText().size()); }
    // Single characters have no place of their own; the whole control stands for each, and a point
    // inside it maps to offset 0.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint& point) const override {
        return rect().contains(point) ? 0 : -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

    QVariant currentValue() const override { return control_.AccessibleValue().value_or(0); }
    void setCurrentValue(const QVariant&) override {}
    // The reported range ends at the present number and moves with it: at 7 it is 0 to 7.
    QVariant maximumValue() const override { return currentValue(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    QPointer<Surface> surface_;
    Control& control_;
    // Null for a control that is not a PictureButton; this decides which interfaces and states are
    // reported.
    PictureButton* button_;
};

// The surface's own child widgets first, then its controls with a role, in
// stacking order.
class AccessibleSurface final : public QAccessibleWidget {
public:
    explicit AccessibleSurface(Surface& surface)
        : QAccessibleWidget(&surface,
                            surface.isWindow() ? QAccessible::Window : QAccessible::Client) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + int(Shown().size());
    }
    // Indexes run through the widgets first. With 2 widgets and 3 shown controls, index 3 is the
    // second control and index 5 gives nothing.
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) {
            return QAccessibleWidget::child(index);
        }
        const std::vector<Control*> shown = Shown();
        const std::size_t at = std::size_t(index - widgets);
        return at < shown.size() ? OwnSurface().AccessibleOf(*shown[at]) : nullptr;
    }
    // Comparing pointers works because AccessibleOf keeps one interface per control; a fresh
    // object on each call would never match.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<Control*> shown = Shown();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (OwnSurface().AccessibleOf(*shown[i]) == child) {
                return QAccessibleWidget::childCount() + int(i);
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    Surface& OwnSurface() const { return static_cast<Surface&>(*widget()); }

    // Collected anew on each call, so an index holds only until a control is shown, hidden or, for
    // a button, named.
    std::vector<Control*> Shown() const {
        std::vector<Control*> shown;
        for (Control* control : OwnSurface().Controls()) {
            if (IsShownToAssistiveTechnology(*control)) {
                shown.push_back(control);
            }
        }
        return shown;
    }
};

} // namespace

// Surface declares no Q_OBJECT, so the class name cannot tell it from a plain QWidget; the cast
// can. Qt takes over the new interface.
QAccessibleInterface* SurfaceAccessibilityFactory(const QString&, QObject* object) {
    auto* surface = dynamic_cast<Surface*>(object);
    return surface == nullptr ? nullptr : new AccessibleSurface(*surface);
}

// Only the role is judged here, not visibility, so a hidden control can still have an interface,
// which then reports itself invisible.
QAccessibleInterface* MakeControlAccessible(Surface& surface, Control& control) {
    return control.AccessibleRole() == QAccessible::NoRole
               ? nullptr
               : new AccessibleControl(surface, control);
}

// Must run after the change, with both old strings taken before it, since the new ones are read
// from the control here.
void AnnounceControlChange(Surface& surface, Control& control, const QString& textBefore,
                           const QString& nameBefore) {
    // Checked first, so that no interface is made for a change that nobody would hear.
    const bool listened = listener != nullptr || QAccessible::isActive();
    if (!listened || !surface.isVisible() || !IsShownToAssistiveTechnology(control)) {
        return;
    }
    QAccessibleInterface* accessible = surface.AccessibleOf(control);
    if (accessible == nullptr) {
        return;
    }
    if (control.AccessibleName() != nameBefore) {
        QAccessibleEvent named(accessible, QAccessible::NameChanged);
        Tell(named);
    }
    // Sent as a replacement of the whole text from offset 0: "12" becoming "13" removes "12" and
    // inserts "13".
    QAccessibleTextUpdateEvent text(accessible, 0, textBefore, control.AccessibleText());
    Tell(text);
    if (const std::optional<int> value = control.AccessibleValue()) {
        QAccessibleValueChangeEvent changed(accessible, *value);
        Tell(changed);
    }
}

void ListenToAnnouncements(AccessibleEventListener newListener) {
    listener = newListener;
}

} // namespace padanka

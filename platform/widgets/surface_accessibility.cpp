/*
 * Gives assistive technology a tree for a window whose buttons are only painted: the surface's
 * interface lists child widgets and buttons together, and each button has an interface of its own
 * with no QObject behind it. Qt reaches the surface through the factory, and child() gets a
 * button's interface from Surface::AccessibleOf. The button list is worked out anew at each query,
 * so showing, hiding or renaming a button needs no update here.
 */
#include "platform/widgets/surface_accessibility.h"

#include "platform/widgets/picture_button.h"
#include "platform/widgets/surface.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace padanka {
namespace {

// A disabled button stays listed and reports itself as disabled; a hidden or nameless one drops
// out, and the indexes of the buttons after it move down.
bool IsShownToAssistiveTechnology(const Control& control) {
    const auto* button = dynamic_cast<const PictureButton*>(&control);
    return button != nullptr && button->Visible() && !button->AccessibleName().isEmpty();
}

class AccessiblePictureButton final : public QAccessibleInterface,
                                      public QAccessibleActionInterface {
public:
    AccessiblePictureButton(Surface& surface, PictureButton& button)
        : surface_(&surface), button_(button) {}

    bool isValid() const override { return !surface_.isNull(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(surface_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QRect rect() const override {
        const QRect place = button_.Geometry();
        // Only the corner is mapped: a 30 by 15 button at (10, 20), on a surface whose corner is
        // at (100, 200) on the screen, answers (110, 220) with the same size.
        return QRect(surface_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? button_.AccessibleName() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State state;
        state.disabled = !button_.Enabled();
        state.invisible = !button_.Visible() || !surface_->isVisible();
        state.pressed = button_.IsHeldDown();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters because the class has two interface bases: a bare this, turned into
        // void*, would point at the QAccessibleInterface part and be read as the wrong type.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override {
        return button_.Enabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            button_.Click();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null by itself when the surface is destroyed, which is what isValid() reports.
    QPointer<Surface> surface_;
    // A plain reference does not notice the button's end, so this interface must be dropped no
    // later than the button.
    PictureButton& button_;
};

// The surface's own child widgets first, then its named buttons in stacking order.
class AccessibleSurface final : public QAccessibleWidget {
public:
    explicit AccessibleSurface(Surface& surface)
        : QAccessibleWidget(&surface,
                            surface.isWindow() ? QAccessible::Window : QAccessible::Client) {}

    // With 2 child widgets and 3 listed buttons the count is 5: indexes 0 and 1 are the widgets, 2
    // to 4 the buttons. child() and indexOfChild() must keep to the same numbering.
    int childCount() const override {
        return QAccessibleWidget::childCount() + int(Buttons().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) {
            return QAccessibleWidget::child(index);
        }
        const std::vector<Control*> buttons = Buttons();
        const std::size_t at = std::size_t(index - widgets);
        return at < buttons.size() ? OwnSurface().AccessibleOf(*buttons[at]) : nullptr;
    }
    // Finds a button by comparing addresses, which works only while AccessibleOf answers the same
    // object for the same control. Anything that is not a listed button is left to the base class,
    // whose widget indexes need no shift.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<Control*> buttons = Buttons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (OwnSurface().AccessibleOf(*buttons[i]) == child) {
                return QAccessibleWidget::childCount() + int(i);
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    // The static cast holds because the constructor accepts nothing but a Surface.
    Surface& OwnSurface() const { return static_cast<Surface&>(*widget()); }

    std::vector<Control*> Buttons() const {
        std::vector<Control*> buttons;
        for (Control* control : OwnSurface().Controls()) {
            if (IsShownToAssistiveTechnology(*control)) {
                buttons.push_back(control);
            }
        }
        return buttons;
    }
};

} // namespace

// The class name cannot tell a Surface, which declares no Q_OBJECT and so carries QWidget's
// meta-object; the dynamic cast does. A nullptr answer lets Qt go on to its other factories.
QAccessibleInterface* SurfaceAccessibilityFactory(const QString&, QObject* object) {
    auto* surface = dynamic_cast<Surface*>(object);
    return surface == nullptr ? nullptr : new AccessibleSurface(*surface);
}

// Type alone decides here, since visibility and name can change during the button's life and
// Buttons() checks them. Each call allocates a new object, so the caller has to keep it.
QAccessibleInterface* MakeControlAccessible(Surface& surface, Control& control) {
    auto* button = dynamic_cast<PictureButton*>(&control);
    return button == nullptr ? nullptr : new AccessiblePictureButton(surface, *button);
}

} // namespace padanka

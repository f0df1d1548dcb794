#pragma once

#include <QAccessible>
#include <QWidget>
#include <unordered_map>
#include <vector>

namespace padanka {

class Control;

// A window that paints its lightweight controls in stacking order and hands each
// pointer event to the topmost shown control under the pointer; hidden controls
// catch nothing. A control that took a press keeps the pointer until the release.
class Surface : public QWidget {
public:
    explicit Surface(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~Surface() override;

    void Register(Control* control);
    void Unregister(Control* control);
    Control* ControlAt(const QPoint& position) const;
    const std::vector<Control*>& Controls() const { return controls_; }

    // Assistive technology's interface of a control, made when first asked for
    // and dropped with the control; nothing for a control it is not shown.
    QAccessibleInterface* AccessibleOf(Control& control);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Press(QMouseEvent* event, bool doubleClick);
    void SetHovered(Control* control);

    std::vector<Control*> controls_;
    Control* grabbed_ = nullptr;
    Control* hovered_ = nullptr;
    std::unordered_map<const Control*, QAccessible::Id> accessibleIds_;
};

} // namespace padanka

#pragma once

#include "platform/widgets/control.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <functional>

namespace padanka {

// A button with no background of its own: a bitmap centred in its rectangle with
// its transparent pixels left out, an optional caption, and a one-pixel frame that shows
// while the pointer is over it (raised) or holds it down (sunken). Held down, the
// bitmap sits one pixel further right and down. A left release over it clicks.
class PictureButton final : public Control {
public:
    enum class Frame { None, OnHover };

    PictureButton(Surface& surface, const QRect& geometry, Frame frame);

    void SetBitmap(const QImage& bitmap);
    void SetCaption(const QString& caption, const QFont& font, const QColor& colour);
    // A button is named by what it shows or does: the name given (for a button
    // whose words are part of a picture), else its caption.
    QAccessible::Role AccessibleRole() const override { return QAccessible::Button; }
    QString AccessibleName() const override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsHeldDown() const { return pressed_ && hovered_; }

    std::function<void()> OnClick;
    // What a click does, for assistive technology's press action.
    void Click();

    void Paint(QPainter& painter) const override;
    void PointerPressed(const PointerEvent& event) override;
    void PointerMoved(const PointerEvent& event) override;
    void PointerReleased(const PointerEvent& event) override;
    void PointerEntered() override;
    void PointerLeft() override;

private:
    Frame frame_;
    QImage bitmap_;
    QString caption_;
    QFont font_;
    QColor colour_;
    bool enabled_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

} // namespace padanka

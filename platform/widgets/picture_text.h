#pragma once

#include "platform/widgets/control.h"

namespace padanka {

// Words or a number that the pictures below it show (the digits, lettering
// drawn into a picture), told to assistive technology as text. It paints
// nothing and takes no pointer: the pictures keep both.
class PictureText final : public Control {
public:
    PictureText(Surface& surface, const QRect& geometry, const QString& name);

    // Each call is announced, the same words again too: a new game tells its
    // score anew.
    void SetText(const QString& text);
    void SetNumber(int number);

    QAccessible::Role AccessibleRole() const override { return QAccessible::StaticText; }
    QString AccessibleText() const override { return text_; }
    std::optional<int> AccessibleValue() const override { return number_; }
    bool TakesPointer() const override { return false; }

    void Paint(QPainter&) const override {}

private:
    QString text_;
    std::optional<int> number_;
};

} // namespace padanka

#pragma once

#include <QPoint>
#include <Qt>

namespace padanka {

// A press, move or release of the pointer over a control, in the window's own
// coordinates and in screen coordinates, with the buttons and keys held.
struct PointerEvent {
    QPoint Position;
    QPoint GlobalPosition;
    Qt::MouseButton Button = Qt::NoButton;
    Qt::MouseButtons Buttons;
    Qt::KeyboardModifiers Modifiers;
    bool DoubleClick = false;

    // Exactly the left button: no other button, no Shift, Ctrl or Alt, no double click.
    bool IsLeftButtonOnly() const {
        return Buttons == Qt::LeftButton && Modifiers == Qt::NoModifier && !DoubleClick;
    }
};

} // namespace padanka

#pragma once

#include <QPoint>
#include <Qt>

namespace padanka {

// A press, move or release of the pointer over a control, in the window's own
// coordinates and in screen coordinates, with the buttons and keys held.
struct PointerEvent {
    QPoint position;
    QPoint globalPosition;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    bool doubleClick = false;

    // Exactly the left button: no other button, no Shift, Ctrl or Alt, no double click.
    bool IsLeftButtonOnly() const {
        return buttons == Qt::LeftButton && modifiers == Qt::NoModifier && !doubleClick;
    }
};

} // namespace padanka

/*
 * Maps Qt keys and gamepad actions onto one set of game key codes, so both inputs can drive the
 * same handlers. The main window tests for the options menu first, then drops keys that map to 0.
 */
#include "shell/key_codes.h"

#include "flow/keys.h"

namespace padanka {

int VirtualKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_F3:
        return KeyF3;
    default:
        return 0;
    }
}

int VirtualKeyOf(PadAction action) {
    switch (action) {
    case PadAction::Left:
        return KeyLeft;
    case PadAction::Right:
        return KeyRight;
    case PadAction::Turn:
        return KeyUp;
    case PadAction::Down:
        return KeyDown;
    case PadAction::Pause:
        // Pause leaves the switch for the shared return, giving F3.
        break;
    }
    return KeyF3;
}

bool OpensOptionsMenu(int qtKey, Qt::KeyboardModifiers modifiers) {
    // The keypad flag says where a key is, not what the player held.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // Modifiers must match exactly: Ctrl+Shift+F10 does not open the menu.
    return (qtKey == Qt::Key_Menu && held == Qt::NoModifier) ||
           (qtKey == Qt::Key_F10 && held == Qt::ShiftModifier);
}

} // namespace padanka

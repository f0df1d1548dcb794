#pragma once

#include "platform/input/gamepad_actions.h"

#include <Qt>

namespace padanka {

// The virtual-key code the game knows for a Qt key, or 0 for keys it ignores.
int VirtualKeyOf(int qtKey);
// The key a gamepad's action stands for.
int VirtualKeyOf(PadAction action);
// The Menu key and Shift+F10, the desktops' keys for a context menu, open the
// options menu; no key of the game is one of them.
bool OpensOptionsMenu(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace padanka

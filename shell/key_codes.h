#pragma once

#include "platform/input/gamepad_actions.h"

namespace padanka {

// The virtual-key code the game knows for a Qt key, or 0 for keys it ignores.
int VirtualKeyOf(int qtKey);
// The key a gamepad's action stands for.
int VirtualKeyOf(PadAction action);

} // namespace padanka

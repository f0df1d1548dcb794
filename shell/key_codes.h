#pragma once

namespace padanka {

// The virtual-key code the game knows for a Qt key, or 0 for keys it ignores.
int VirtualKeyOf(int qtKey);

} // namespace padanka

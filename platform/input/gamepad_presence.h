#pragma once

#include <filesystem>

namespace padanka {

// Whether a gamepad may be connected: a device in the input folder that the
// player may read and that has the buttons of a gamepad or joystick. Only when
// one is there does the game load SDL to learn what it is, so a player without
// a pad never pays for SDL. Keyboards, mice, touchpads and pens have none of
// those buttons.
bool GamepadMayBeConnected(const std::filesystem::path& inputFolder);

} // namespace padanka

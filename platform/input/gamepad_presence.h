#pragma once

#include <filesystem>

namespace padanka {

// Whether a gamepad may be connected: an input device that the player may
// read and that is a gamepad or joystick. Only when one is there does the game
// load SDL to learn what it is, so a player without a pad never pays for SDL.
// Keyboards, mice, touchpads and pens are none. Where the system lists its
// devices in a folder, inputFolder is read.
bool GamepadMayBeConnected(const std::filesystem::path& inputFolder);

// The folder where the system lists its input devices, empty where it lists
// them otherwise; tests give one of their own.
std::filesystem::path SystemInputFolder();

} // namespace padanka

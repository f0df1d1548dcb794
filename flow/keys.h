#pragma once

namespace padanka {

// The keys the game answers, by their virtual-key codes.
inline constexpr int KeyLeft = 0x25;
inline constexpr int KeyUp = 0x26;
inline constexpr int KeyRight = 0x27;
inline constexpr int KeyDown = 0x28;
inline constexpr int KeyF3 = 0x72;

} // namespace padanka

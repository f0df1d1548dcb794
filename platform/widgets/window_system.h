#pragma once

namespace padanka {

// Before the application object and any other thread exist (it may change the
// environment): ChooseWindowSystem, and skin pictures drawn at a whole-number
// scale, so a 1.5 screen factor is rounded to 2 rather than blurring them.
void PrepareWindowSystem();

// The game glues its preview to the main window and drags itself by absolute
// positions, which X gives and Wayland does not. With an X server at hand
// (XWayland too) the game runs on X; with Wayland alone, on Wayland. A
// platform the player chose stays. Windows has only its own. On Linux this
// also leaves out a session bus that would hold the first window back
// (session_bus.h).
void ChooseWindowSystem();

// Whether the windows live on Wayland, where the compositor places them.
bool OnWayland();

} // namespace padanka

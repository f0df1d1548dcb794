#pragma once

namespace padanka {

// Before the application object exists: ChooseWindowSystem, and skin pictures
// drawn at a whole-number scale, so a 1.5 screen factor is rounded to 2 rather
// than blurring them.
void PrepareWindowSystem();

// The game glues its preview to the main window and drags itself by absolute
// positions, which X gives and Wayland does not. With an X server at hand
// (XWayland too) the game runs on X; with Wayland alone, on Wayland. A
// platform the player chose stays. Windows has only its own.
void ChooseWindowSystem();

// For the terminal commands, which measure text but open no window: a
// platform that needs no display. A platform the player chose stays.
void ChooseWindowlessSystem();

// Whether the windows live on Wayland, where the compositor places them.
bool OnWayland();

} // namespace padanka

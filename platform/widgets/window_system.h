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

// Whether every window takes the program's icon from the executable from its
// first frame (Windows), so that the application need not be given one.
bool WindowsCarryTheExecutablesIcon();

// Whether the windows live on Wayland, where the compositor places them.
bool OnWayland();

} // namespace padanka

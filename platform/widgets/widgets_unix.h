#pragma once

namespace padanka {

// What Linux desktops need before the application object exists.

// The game glues its preview to the main window and drags itself by absolute
// positions, which X gives and Wayland does not. With an X server at hand
// (XWayland too) the game runs on X; with Wayland alone, on Wayland. A
// platform the player chose stays. This also leaves out a session bus that
// would hold the first window back (session_bus_unix.h).
void ChooseWindowSystem();

// Reads Fontconfig's configuration, as Qt does the first time it needs a font;
// may run on any thread, before the application exists.
void ReadFontConfiguration();

} // namespace padanka

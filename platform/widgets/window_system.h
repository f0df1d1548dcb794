#pragma once

namespace padanka {

// Before the application object and any other thread exist (it may change the
// environment): the window system the game runs on, where a desktop offers
// more than one, and skin pictures drawn at a whole-number scale, so a 1.5
// screen factor is rounded to 2 rather than blurring them.
void PrepareWindowSystem();

// For the terminal commands, which measure text but open no window: a
// platform that needs no display. A platform the player chose stays.
void ChooseWindowlessSystem();

// Whether every window takes the program's icon from the executable from its
// first frame (Windows), so that the application need not be given one.
bool WindowsCarryTheExecutablesIcon();

// Whether the windows live on Wayland, where the compositor places them.
bool OnWayland();

} // namespace padanka

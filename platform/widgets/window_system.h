#pragma once

namespace padanka {

// Before the application object and any other thread exist (it may change the
// environment): the window system the game runs on, where a desktop offers
// more than one, and skin pictures drawn at a whole-number scale, so a 1.5
// screen factor is rounded to 2 rather than blurring them.
void PrepareWindowSystem();

// Whether the windows live on Wayland, where the compositor places them.
bool OnWayland();

} // namespace padanka

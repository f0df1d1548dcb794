#pragma once

#include "platform/input/gamepad_actions.h"

#include <optional>

namespace padanka {

// The desktop's keyboard repeat, which a held move of a pad follows; none when
// the desktop has switched repeating off. Where the desktop does not tell its
// delay, FallbackDelayMs, the delay most desktops start with, stands in, with
// Qt's rate. Asks the running QGuiApplication.
std::optional<KeyRepeat> DesktopKeyRepeat();

inline constexpr unsigned FallbackDelayMs = 500;

// A desktop may ask for any rate; a held move repeats no faster than the
// fastest keyboard repeat desktops offer (100 a second), never in a busy loop.
inline constexpr unsigned FastestRepeatIntervalMs = 10;

// The repeat a desktop asks for, kept within what a keyboard repeat can be.
KeyRepeat BoundedKeyRepeat(unsigned delayMs, unsigned intervalMs);
// The same for a desktop that gives a rate in repeats per second.
KeyRepeat KeyRepeatAtRate(unsigned delayMs, double ratePerSecond);

} // namespace padanka

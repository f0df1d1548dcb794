#pragma once

#include <chrono>

namespace padanka {

// The silence a sound device just opened is given before its first sound, so
// that what the device loses while it settles is never the sound itself.
std::chrono::milliseconds SoundLeadIn();

} // namespace padanka

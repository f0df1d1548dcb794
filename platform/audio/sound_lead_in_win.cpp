#include "platform/audio/sound_lead_in.h"

namespace padanka {

// A shared-mode stream starts playing as soon as its first period arrives,
// and while its clock settles the next periods can come too late: Wine's
// PulseAudio driver lets the server start on a single frame, and a sound
// played into a device just opened came out broken by gaps or cut short.
std::chrono::milliseconds SoundLeadIn() {
    return std::chrono::milliseconds(40);
}

} // namespace padanka

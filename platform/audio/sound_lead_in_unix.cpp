#include "platform/audio/sound_lead_in.h"

namespace padanka {

// PulseAudio, PipeWire and ALSA fill a new stream's buffer before they start
// playing it: its first samples are never lost.
std::chrono::milliseconds SoundLeadIn() {
    return std::chrono::milliseconds(0);
}

} // namespace padanka

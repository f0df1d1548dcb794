#include "platform/audio/sound_device_presence.h"

namespace padanka {

// Windows' audio service answers SDL at once, with or without a device, so
// there is nothing cheaper to ask first.
bool SoundDeviceMayExist(const Environment&, const std::filesystem::path&) {
    return true;
}

} // namespace padanka

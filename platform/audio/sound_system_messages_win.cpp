#include "platform/audio/sound_system_messages.h"

namespace padanka {

// Windows' sound drivers print nothing on their own.
void SilenceSoundSystemMessages() {}

} // namespace padanka

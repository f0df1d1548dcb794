#include "platform/audio/sound_system_messages.h"

#include <dlfcn.h>

namespace padanka {
namespace {

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

// libasound has come with SDL when SDL was built against it.
void SilenceSoundSystemMessages() {
    using SetHandler = int (*)(AlsaErrorHandler);
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD)) {
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            set(IgnoreAlsaError);
        }
        dlclose(alsa);
    }
}

} // namespace padanka

#pragma once

#include <filesystem>
#include <functional>

namespace padanka {

// What Linux's sound needs before SDL's audio starts.

// Whether a sound device may be there: a PulseAudio or PipeWire server whose
// socket exists, a sound card with a playback device, or an SDL audio driver
// chosen by the player. Only when none is there does the game know at once,
// without loading SDL, that it has no sound; anything it cannot tell so
// cheaply (a server on another host) counts as there.
using Environment = std::function<const char*(const char* name)>;
bool SoundDeviceMayExist(const Environment& environment,
                         const std::filesystem::path& soundCards = "/dev/snd");

// Keeps the sound system's own complaints off the terminal: without a sound
// card ALSA prints its failed attempts there, and the game only needs to know
// that there is no device. Called before SDL starts its audio.
void SilenceSoundSystemMessages();

} // namespace padanka

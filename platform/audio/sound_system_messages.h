#pragma once

namespace padanka {

// Keeps the sound system's own complaints off the terminal: without a sound
// card ALSA prints its failed attempts there, and the game only needs to know
// that there is no device. Called before SDL starts its audio.
void SilenceSoundSystemMessages();

} // namespace padanka

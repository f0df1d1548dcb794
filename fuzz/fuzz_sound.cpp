// A WAV file through the game's sound player on SDL's dummy audio driver: the
// real decoding, conversion and queueing, with the samples going nowhere.
#include "scratch_folder.h"

#include "platform/audio/sdl_sound_player.h"
#include "platform/system/error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace padanka;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SdlSoundPlayer player;
    const std::filesystem::path file = fuzzing::ScratchFolder() / "zvuk.wav";
    fuzzing::WriteInput(file, std::span(data, size));
    player.SetFileName(file);
    try {
        player.Open();
        player.Play();
    } catch (const PlatformError& error) {
        if (error.File() != file) {
            fuzzing::Broken("a sound's failure names another file");
        }
    }
    player.Close();
    return 0;
}

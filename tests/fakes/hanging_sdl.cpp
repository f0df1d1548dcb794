// Stands in for SDL, loaded by its library name, as a sound device that hangs:
// with HANGING_SDL=open starting its audio never returns, with
// HANGING_SDL=close closing a device never returns. Everything else works like
// a silent device. HANGING_SDL_MARK names a file made once a call hangs, so a
// test knows that the game's sound thread is stuck.
#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace {

void HangIf(const char* mode) {
    const char* hang = std::getenv("HANGING_SDL");
    if (hang == nullptr || std::strcmp(hang, mode) != 0) {
        return;
    }
    if (const char* mark = std::getenv("HANGING_SDL_MARK")) {
        std::ofstream{mark};
    }
    for (;;) {
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
}

SDL_RWops stream;

} // namespace

SDL_bool SDL_SetHint(const char* name, const char* value) {
    return SDL_TRUE;
}
const char* SDL_GetError() {
    return "hanging device";
}
int SDL_InitSubSystem(Uint32 flags) {
    if (flags & SDL_INIT_AUDIO) {
        HangIf("open");
    }
    return 0;
}
void SDL_QuitSubSystem(Uint32 flags) {}
SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture,
                                      const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                                      int allowed_changes) {
    *obtained = *desired;
    return 1;
}
void SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pause_on) {}
SDL_AudioStatus SDL_GetAudioDeviceStatus(SDL_AudioDeviceID dev) {
    return SDL_AUDIO_PLAYING;
}
int SDL_QueueAudio(SDL_AudioDeviceID dev, const void* data, Uint32 len) {
    return 0;
}
void SDL_ClearQueuedAudio(SDL_AudioDeviceID dev) {}
Uint32 SDL_GetQueuedAudioSize(SDL_AudioDeviceID dev) {
    return 0;
}
void SDL_CloseAudioDevice(SDL_AudioDeviceID dev) {
    HangIf("close");
}

SDL_RWops* SDL_RWFromConstMem(const void* mem, int size) {
    return &stream;
}
// Every sound is a tenth of a second of silence in the device's own format.
SDL_AudioSpec* SDL_LoadWAV_RW(SDL_RWops* src, int freesrc, SDL_AudioSpec* format, Uint8** audio_buf,
                              Uint32* audio_len) {
    std::memset(format, 0, sizeof *format);
    format->freq = 44100;
    format->format = AUDIO_S16SYS;
    format->channels = 2;
    *audio_len = 44100 * 2 * 2 / 10;
    *audio_buf = static_cast<Uint8*>(std::calloc(1, *audio_len));
    return format;
}
void SDL_FreeWAV(Uint8* audio_buf) {
    std::free(audio_buf);
}
int SDL_BuildAudioCVT(SDL_AudioCVT* cvt, SDL_AudioFormat src_format, Uint8 src_channels,
                      int src_rate, SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate) {
    std::memset(cvt, 0, sizeof *cvt);
    cvt->len_mult = 1;
    return 0;
}
int SDL_ConvertAudio(SDL_AudioCVT* cvt) {
    return 0;
}

// No pads.
void SDL_GameControllerUpdate() {}
int SDL_PeepEvents(SDL_Event* events, int numevents, SDL_eventaction action, Uint32 minType,
                   Uint32 maxType) {
    return 0;
}
Uint8 SDL_EventState(Uint32 type, int state) {
    return 0;
}
SDL_bool SDL_IsGameController(int joystick_index) {
    return SDL_FALSE;
}
SDL_JoystickID SDL_JoystickGetDeviceInstanceID(int device_index) {
    return -1;
}
SDL_GameController* SDL_GameControllerOpen(int joystick_index) {
    return nullptr;
}
const char* SDL_GameControllerPath(SDL_GameController* gamecontroller) {
    return nullptr;
}
void SDL_GameControllerClose(SDL_GameController* gamecontroller) {}
void SDL_TLSCleanup() {}

/*
 * Plays sample blocks through SDL's audio queue, holding the device open only while it is needed.
 * Play opens it on demand, replaces what is queued and sets a single-shot timer for the expected
 * end of the sound. When the timer fires, CloseWhenHeard either waits again for what is still
 * queued or closes the device.
 */
#include "platform/sdl_audio_device.h"

#include "platform/error.h"

#include <SDL.h>

namespace padanka {
namespace {

constexpr const char* OpenFailure = "Nelze otevřít zvuk";
// Two bytes a sample, matching AUDIO_S16SYS. The division rounds down, so a wait computed from it
// errs towards too long.
constexpr int BytesPerMs = SdlAudioDevice::Frequency * SdlAudioDevice::Channels * 2 / 1000;
// What the sound server may still hold after SDL's queue has run dry.
constexpr int TailMs = 250;

} // namespace

SdlAudioDevice::SdlAudioDevice() {
    silenceCheck_.setSingleShot(true);
    QObject::connect(&silenceCheck_, &QTimer::timeout, [this] { CloseWhenHeard(); });
}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

void SdlAudioDevice::Open(const std::filesystem::path& file) {
    if (device_ == 0) {
        // SDL would take SIGTERM and SIGINT for a quit event that nothing reads,
        // and the game could then not be ended by kill, logout or Ctrl+C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            throw PlatformError(OpenFailure, file,
                                std::string("zvukové zařízení chybí: ") + SDL_GetError());
        }
        SDL_AudioSpec wanted{};
        wanted.freq = Frequency;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = Channels;
        wanted.samples = 1024;
        SDL_AudioSpec obtained{};
        // No callback is set, which SDL_QueueAudio requires; the final 0 allows no format changes,
        // so BytesPerMs stays valid.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device_ == 0) {
            // Copied first, as the shutdown call may change SDL's error text.
            const std::string reason = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw PlatformError(OpenFailure, file, "zvukové zařízení chybí: " + reason);
        }
        // SDL opens devices paused.
        SDL_PauseAudioDevice(device_, 0);
    }
    // A device opened but given nothing to play is closed again after TailMs.
    silenceCheck_.start(TailMs);
}

void SdlAudioDevice::Play(const std::vector<std::uint8_t>& samples,
                          const std::filesystem::path& file) {
    Open(file);
    SDL_ClearQueuedAudio(device_);
    if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0) {
        throw PlatformError("Nelze přehrát zvuk", file, SDL_GetError());
    }
    // A sound of 1000 ms is checked after 1250 ms.
    silenceCheck_.start(int(samples.size()) / BytesPerMs + TailMs);
}

void SdlAudioDevice::Stop() {
    // The device stays open for a following sound; the timer already running closes it.
    if (device_ != 0) {
        SDL_ClearQueuedAudio(device_);
    }
}

bool SdlAudioDevice::Playing() const {
    return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0;
}

void SdlAudioDevice::CloseWhenHeard() {
    if (Playing()) {
        silenceCheck_.start(int(SDL_GetQueuedAudioSize(device_)) / BytesPerMs + TailMs);
    } else {
        Close();
    }
}

void SdlAudioDevice::Close() {
    silenceCheck_.stop();
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

} // namespace padanka

#include "platform/sdl_sound_player.h"

#include "platform/czech_reason.h"
#include "platform/error.h"

#include <SDL.h>
#include <cstring>

namespace padanka {
namespace {

constexpr const char* OpenFailure = "Nelze otevřít zvuk";

} // namespace

SdlSoundPlayer::~SdlSoundPlayer() {
    Close();
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSoundPlayer::OpenDevice() {
    if (device_ != 0) {
        return;
    }
    if (!audioStarted_) {
        // SDL would take SIGTERM and SIGINT for a quit event that nothing reads,
        // and the game could then not be ended by kill, logout or Ctrl+C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            throw PlatformError(OpenFailure, file_,
                                std::string("zvukové zařízení chybí: ") + SDL_GetError());
        }
        audioStarted_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        throw PlatformError(OpenFailure, file_,
                            std::string("zvukové zařízení chybí: ") + SDL_GetError());
    }
    SDL_PauseAudioDevice(device_, 0);
}

void SdlSoundPlayer::Open() {
    Close();
    if (const std::string failure = CzechReadFailure(file_); !failure.empty()) {
        throw PlatformError(OpenFailure, file_, failure);
    }
    OpenDevice();

    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file_.string().c_str(), &format, &buffer, &length) == nullptr) {
        throw PlatformError(OpenFailure, file_, NotASound);
    }
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, 2,
                          44100) < 0) {
        SDL_FreeWAV(buffer);
        throw PlatformError(OpenFailure, file_, SDL_GetError());
    }
    std::vector<std::uint8_t> converted(std::size_t(length) * std::max(conversion.len_mult, 1));
    std::memcpy(converted.data(), buffer, length);
    SDL_FreeWAV(buffer);
    conversion.len = static_cast<int>(length);
    conversion.buf = converted.data();
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0) {
        throw PlatformError(OpenFailure, file_, SDL_GetError());
    }
    converted.resize(conversion.needed != 0 ? std::size_t(conversion.len_cvt) : length);
    samples_ = std::move(converted);
    opened_ = true;
}

void SdlSoundPlayer::Play() {
    if (!opened_) {
        throw PlatformError("Nelze přehrát zvuk", file_, "zvuk není otevřen");
    }
    SDL_ClearQueuedAudio(device_);
    if (SDL_QueueAudio(device_, samples_.data(), static_cast<Uint32>(samples_.size())) != 0) {
        throw PlatformError("Nelze přehrát zvuk", file_, SDL_GetError());
    }
}

void SdlSoundPlayer::Close() {
    if (device_ != 0) {
        SDL_ClearQueuedAudio(device_);
    }
    samples_.clear();
    opened_ = false;
}

bool SdlSoundPlayer::IsPlaying() const {
    return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0;
}

} // namespace padanka

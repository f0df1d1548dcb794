#include "platform/sdl_sound_player.h"

#include "platform/error.h"

#include <SDL.h>
#include <cstring>

namespace padanka {
namespace {

constexpr const char* OpenFailure = "Nelze otevřít zvuk";

} // namespace

SdlSoundPlayer::~SdlSoundPlayer() {
    Close();
}

void SdlSoundPlayer::Open() {
    Close();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_, error)) {
        throw PlatformError(OpenFailure, file_, "soubor neexistuje");
    }
    device_.Open(file_);

    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file_.string().c_str(), &format, &buffer, &length) == nullptr) {
        throw PlatformError(OpenFailure, file_, SDL_GetError());
    }
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                          SdlAudioDevice::Channels, SdlAudioDevice::Frequency) < 0) {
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
    device_.Play(samples_, file_);
}

void SdlSoundPlayer::Close() {
    device_.Stop();
    samples_.clear();
    opened_ = false;
}

bool SdlSoundPlayer::IsPlaying() const {
    return device_.Playing();
}

} // namespace padanka

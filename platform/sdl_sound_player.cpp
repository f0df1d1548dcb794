#include "platform/sdl_sound_player.h"

#include "platform/error.h"
#include "platform/sound_file.h"

#include <SDL.h>
#include <cstring>

namespace padanka {
namespace {

constexpr const char* OpenFailure = "Nelze otevřít zvuk";
// SDL's own reasons are English; what the file holds is said in Czech.
constexpr const char* NotPlayable = "není to přehratelný zvuk WAV";
constexpr const char* NotConvertible = "formát zvuku nelze převést pro zvukové zařízení";
// Over six minutes of the device's format: far beyond any sound effect, and a
// bound on what a tiny file declaring a very low sample rate could expand to.
constexpr std::size_t MaxConvertedBytes = 64 * 1024 * 1024;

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
    std::error_code error;
    if (!std::filesystem::is_regular_file(file_, error)) {
        throw PlatformError(OpenFailure, file_, "soubor neexistuje");
    }
    OpenDevice();

    const Bytes wave = ReadSoundFile(file_);
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), int(wave.size())), 1, &format, &buffer,
                       &length) == nullptr) {
        throw PlatformError(OpenFailure, file_, NotPlayable);
    }
    if (buffer == nullptr || length == 0) {
        SDL_FreeWAV(buffer);
        throw PlatformError(OpenFailure, file_, "zvuk neobsahuje žádné vzorky");
    }
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, 2,
                          44100) < 0) {
        SDL_FreeWAV(buffer);
        throw PlatformError(OpenFailure, file_, NotConvertible);
    }
    const std::size_t convertedBytes = std::size_t(length) * std::max(conversion.len_mult, 1);
    if (convertedBytes > MaxConvertedBytes) {
        SDL_FreeWAV(buffer);
        throw PlatformError(OpenFailure, file_, "zvuk je příliš dlouhý");
    }
    std::vector<std::uint8_t> converted(convertedBytes);
    std::memcpy(converted.data(), buffer, length);
    SDL_FreeWAV(buffer);
    conversion.len = static_cast<int>(length);
    conversion.buf = converted.data();
    if (conversion.needed != 0 && SDL_ConvertAudio(&conversion) != 0) {
        throw PlatformError(OpenFailure, file_, NotConvertible);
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

/*
 * Turns a sound file into samples in the device's own format and hands them to the device on
 * request. Open does the reading, decoding and converting, and sets opened_ only as its last step.
 * Play then just passes samples_ on, so a sound can be repeated without being decoded again, and
 * Close stops the device and drops the samples.
 */
#include "platform/sdl_sound_player.h"

#include "platform/czech_reason.h"
#include "platform/error.h"
#include "platform/sound_file.h"

#include <SDL.h>
#include <cstring>

namespace padanka {
namespace {

constexpr const char* OpenFailure = "Nelze otevřít zvuk";
// SDL's own reasons are English; what the file holds is said in Czech.
constexpr const char* NotConvertible = "formát zvuku nelze převést pro zvukové zařízení";
// Over six minutes of the device's format: far beyond any sound effect, and a
// bound on what a tiny file declaring a very low sample rate could expand to.
constexpr std::size_t MaxConvertedBytes = 64 * 1024 * 1024;

} // namespace

SdlSoundPlayer::~SdlSoundPlayer() {
    Close();
}

void SdlSoundPlayer::Open() {
    // From here until the last lines opened_ is false and samples_ empty, so after a failed Open
    // nothing of the earlier sound can be played.
    Close();
    if (const std::string failure = CzechReadFailure(file_); !failure.empty()) {
        throw PlatformError(OpenFailure, file_, failure);
    }
    device_.Open(file_);

    const Bytes wave = ReadSoundFile(file_);
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL free the memory stream itself, on failure too. The stream reads straight
    // from wave, which must therefore outlive this call.
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), int(wave.size())), 1, &format, &buffer,
                       &length) == nullptr) {
        throw PlatformError(OpenFailure, file_, NotASound);
    }
    if (buffer == nullptr || length == 0) {
        SDL_FreeWAV(buffer);
        throw PlatformError(OpenFailure, file_, "zvuk neobsahuje žádné vzorky");
    }
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                          SdlAudioDevice::Channels, SdlAudioDevice::Frequency) < 0) {
        SDL_FreeWAV(buffer);
        throw PlatformError(OpenFailure, file_, NotConvertible);
    }
    // SDL converts in place and may need more room on the way than the result takes: 1000 bytes
    // with a len_mult of 8 get an 8000-byte buffer.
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
    // Cuts off the unused working space, which would otherwise be played after the sound. len_cvt
    // is filled in by SDL_ConvertAudio, so without a conversion length counts instead.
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

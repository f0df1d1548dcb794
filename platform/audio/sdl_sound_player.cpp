/*
 * Turns a sound file into samples in the device's format and hands them to the sound thread.
 * Opening does all the reading and converting on the caller's thread and keeps the result in
 * samples_, so playing again needs no decoding. Play needs a successful Open first, and Close
 * drops the samples. Failures of the file are thrown, while those the device reports later arrive
 * through the failure handler.
 */
#include "platform/audio/sdl_sound_player.h"

#include "platform/audio/sdl_audio_device.h"
#include "platform/audio/sound_file.h"
#include "platform/system/czech_reason.h"
#include "platform/system/error.h"
#include "platform/system/sdl_library.h"

#include <cstring>
#include <stdexcept>

namespace padanka {
namespace {

constexpr const char* OpenFailure = "Nelze otevřít zvuk";
constexpr const char* PlayFailure = "Nelze přehrát zvuk";
// SDL's own reasons are English; what the file holds is said in Czech.
constexpr const char* NotConvertible = "formát zvuku nelze převést pro zvukové zařízení";
// Over six minutes of the device's format: far beyond any sound effect, and a
// bound on what a tiny file declaring a very low sample rate could expand to.
constexpr std::size_t MaxConvertedBytes = 64 * 1024 * 1024;

// Rewraps a failure to load SDL so that it names the sound file, as the other failures of opening
// do.
const SdlLibrary& LoadedSdl(const std::filesystem::path& file) {
    try {
        return Sdl();
    } catch (const std::runtime_error& error) {
        throw PlatformError(OpenFailure, file, error.what());
    }
}

// The file is read and its chunk lengths checked before SDL is asked for, so a missing or
// oversized file is reported as such even where SDL cannot be loaded.
SoundThread::Samples Decode(const std::filesystem::path& file) {
    if (const std::string failure = CzechReadFailure(file); !failure.empty()) {
        throw PlatformError(OpenFailure, file, failure);
    }

    const Bytes wave = ReadSoundFile(file);
    const SdlLibrary& sdl = LoadedSdl(file);
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the memory stream itself, also on failure. The stream only points into
    // wave, which must therefore outlive this call.
    if (sdl.LoadWAV_RW(sdl.RWFromConstMem(wave.data(), int(wave.size())), 1, &format, &buffer,
                       &length) == nullptr) {
        throw PlatformError(OpenFailure, file, NotASound);
    }
    if (buffer == nullptr || length == 0) {
        sdl.FreeWAV(buffer);
        throw PlatformError(OpenFailure, file, "zvuk neobsahuje žádné vzorky");
    }
    SDL_AudioCVT conversion;
    if (sdl.BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                          AudioChannels, AudioFrequency) < 0) {
        sdl.FreeWAV(buffer);
        throw PlatformError(OpenFailure, file, NotConvertible);
    }
    // SDL converts in place, so the buffer needs len_mult times the input: 1000 bytes with a
    // multiplier of 8 take 8000. At that multiplier 8 MiB just fits the bound. A factor of at
    // least 1 keeps room for the copy below.
    const std::size_t convertedBytes = std::size_t(length) * std::max(conversion.len_mult, 1);
    if (convertedBytes > MaxConvertedBytes) {
        sdl.FreeWAV(buffer);
        throw PlatformError(OpenFailure, file, "zvuk je příliš dlouhý");
    }
    std::vector<std::uint8_t> converted(convertedBytes);
    std::memcpy(converted.data(), buffer, length);
    sdl.FreeWAV(buffer);
    conversion.len = static_cast<int>(length);
    conversion.buf = converted.data();
    if (conversion.needed != 0 && sdl.ConvertAudio(&conversion) != 0) {
        throw PlatformError(OpenFailure, file, NotConvertible);
    }
    // The buffer was sized for the conversion's working space; cutting it to the converted length
    // keeps the leftover from being played after the sound.
    converted.resize(conversion.needed != 0 ? std::size_t(conversion.len_cvt) : length);
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(converted));
}

} // namespace

SdlSoundPlayer::SdlSoundPlayer() : SdlSoundPlayer(std::make_unique<SdlAudioDevice>()) {}

SdlSoundPlayer::SdlSoundPlayer(std::unique_ptr<AudioOutput> output) : device_(std::move(output)) {}

void SdlSoundPlayer::Open() {
    // Closing first means that a failed decode leaves no samples, so Play then refuses instead of
    // repeating the previous sound.
    Close();
    samples_ = Decode(file_);
}

void SdlSoundPlayer::Play() {
    if (!samples_) {
        throw PlatformError(PlayFailure, file_, "zvuk není otevřen");
    }
    device_.Play(samples_, file_);
}

void SdlSoundPlayer::Close() {
    device_.Stop();
    samples_.reset();
}

void SdlSoundPlayer::CheckDevice(CheckAnswer answer) {
    device_.Check(
        [file = file_]() -> std::string {
            try {
                Decode(file);
                return {};
            } catch (const std::exception& error) {
                return error.what();
            }
        },
        std::move(answer));
}

void SdlSoundPlayer::SetFailureHandler(FailureHandler handler) {
    device_.SetFailureHandler([handler = std::move(handler)](const std::filesystem::path& file,
                                                             const std::string& reason) {
        if (handler) {
            // The error is built only for its text, never thrown, so a late device failure reads
            // like one thrown by Play.
            handler(file, PlatformError(PlayFailure, file, reason).what());
        }
    });
}

bool SdlSoundPlayer::IsPlaying() const {
    return device_.Busy();
}

} // namespace padanka

#pragma once

#include "platform/sdl_audio_device.h"
#include "platform/sound_player.h"

#include <cstdint>
#include <vector>

namespace padanka {

// Plays WAV files (PCM and ADPCM) through SDL's audio, converted to the format of
// one device that is open only while a sound is opened or playing.
class SdlSoundPlayer final : public SoundPlayer {
public:
    SdlSoundPlayer() = default;
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void SetFileName(const std::filesystem::path& file) override { file_ = file; }
    void Open() override;
    void Play() override;
    void Close() override;

    // Whether anything of the last played sound is still waiting to be heard.
    bool IsPlaying() const;

private:
    std::filesystem::path file_;
    std::vector<std::uint8_t> samples_;
    bool opened_ = false;
    SdlAudioDevice device_;
};

} // namespace padanka

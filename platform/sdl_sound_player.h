#pragma once

#include "platform/sound_player.h"

#include <cstdint>
#include <vector>

namespace padanka {

// Plays WAV files (PCM and ADPCM) through SDL's audio, converted to the format of
// one device that stays open while the player lives.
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
    void OpenDevice();

    std::filesystem::path file_;
    std::vector<std::uint8_t> samples_;
    bool opened_ = false;
    bool audioStarted_ = false;
    std::uint32_t device_ = 0;
};

} // namespace padanka

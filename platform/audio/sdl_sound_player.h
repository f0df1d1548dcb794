#pragma once

#include "platform/audio/audio_output.h"
#include "platform/audio/sound_player.h"
#include "platform/audio/sound_thread.h"

#include <memory>

namespace padanka {

// Plays WAV files (PCM and ADPCM) through a sound device driven by a thread of
// its own (SDL's audio unless another output is given). A file is read and
// converted to the device's format when it is opened, so a broken file fails
// at once; the device is never waited for.
class SdlSoundPlayer final : public SoundPlayer {
public:
    SdlSoundPlayer();
    explicit SdlSoundPlayer(std::unique_ptr<AudioOutput> output);
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void SetFileName(const std::filesystem::path& file) override { file_ = file; }
    void Open() override;
    void Play() override;
    void Close() override;
    void CheckDevice(CheckAnswer answer) override;
    void SetFailureHandler(FailureHandler handler) override;

    // Whether the last sound played has not yet all gone to the device.
    bool IsPlaying() const;

private:
    std::filesystem::path file_;
    SoundThread::Samples samples_;
    SoundThread device_;
};

} // namespace padanka

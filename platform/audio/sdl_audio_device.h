#pragma once

#include "platform/audio/audio_output.h"

namespace padanka {

// SDL's audio output in the game's format. Opening starts SDL's audio and its
// device thread, closing shuts both down again. Calls come from the sound
// thread only.
class SdlAudioDevice final : public AudioOutput {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Open() override;
    void Play(const std::vector<std::uint8_t>& samples) override;
    void Stop() override;
    std::chrono::milliseconds Remaining() override;
    bool Working() override;
    std::chrono::milliseconds LeadIn() override;
    void Close() override;

private:
    std::uint32_t device_ = 0;
};

} // namespace padanka

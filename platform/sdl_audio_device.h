#pragma once

#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace padanka {

// SDL's audio output in 44.1 kHz 16-bit stereo, held only while it is needed:
// opening starts SDL's audio and its device thread, and once everything queued
// has been heard the device is closed and SDL's audio shut down again, so a
// silent game has no audio thread waking it.
class SdlAudioDevice {
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;

    SdlAudioDevice();
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the device unless it is open; throws PlatformError naming file when
    // there is no device to open.
    void Open(const std::filesystem::path& file);
    // Replaces whatever is still queued with samples and starts them playing.
    void Play(const std::vector<std::uint8_t>& samples, const std::filesystem::path& file);
    void Stop();
    bool Playing() const;

private:
    void CloseWhenHeard();
    void Close();

    std::uint32_t device_ = 0;
    QTimer silenceCheck_;
};

} // namespace padanka

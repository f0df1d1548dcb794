#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace padanka {

// The format every sound is converted to before it reaches the device.
inline constexpr int AudioFrequency = 44100;
inline constexpr int AudioChannels = 2;
inline constexpr int AudioBytesPerSecond = AudioFrequency * AudioChannels * 2;

// The sound device as the sound thread drives it. Any call may wait for the
// sound server, so only the sound thread makes them, never the game's thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Opens the device; throws std::runtime_error saying why when there is none.
    virtual void Open() = 0;
    // Replaces whatever is still queued with samples and starts them playing;
    // throws std::runtime_error saying why when the device refuses them.
    virtual void Play(const std::vector<std::uint8_t>& samples) = 0;
    virtual void Stop() = 0;
    // How long what is queued still plays; zero once it has all gone to the
    // server, or when the device has gone away.
    virtual std::chrono::milliseconds Remaining() = 0;
    // False once the device has gone away (the server ended or was restarted).
    virtual bool Working() = 0;
    // The silence a device just opened is given before its first sound.
    virtual std::chrono::milliseconds LeadIn() { return std::chrono::milliseconds(0); }
    virtual void Close() = 0;
};

} // namespace padanka

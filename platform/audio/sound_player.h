#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace padanka {

// One sound at a time: the file to open, open it (failing at once when the file
// is missing or unplayable), play it from its start, and close it, which stops
// it. None of these waits for the sound device: the device is opened, fed and
// closed off the game's thread. CheckDevice asks whether a device and the
// named file both open, and a device that fails while a sound is played is
// told to the failure handler; answers and failures come later, on the game's
// thread.
class SoundPlayer {
public:
    // Empty when a sound device and the file can be opened, else why not.
    using CheckAnswer = std::function<void(const std::string& failure)>;
    // The file of the sound the device failed for, and the whole message.
    using FailureHandler =
        std::function<void(const std::filesystem::path& file, const std::string& message)>;

    virtual ~SoundPlayer() = default;
    virtual void SetFileName(const std::filesystem::path& file) = 0;
    virtual void Open() = 0;
    virtual void Play() = 0;
    virtual void Close() = 0;
    virtual void CheckDevice(CheckAnswer answer) = 0;
    virtual void SetFailureHandler(FailureHandler handler) = 0;
};

} // namespace padanka

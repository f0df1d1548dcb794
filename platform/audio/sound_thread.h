#pragma once

#include "platform/audio/audio_output.h"

#include <QObject>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace padanka {

// Drives the sound device from a thread of its own, so that opening, feeding
// and closing it (which can take a sound server a second and a half) never
// holds up the game. The game's thread only leaves requests; the newest sound
// replaces the one asked for before, as closing and opening one player did.
// The device is opened for a sound and closed once the sound has been heard
// and the server has had the tail to play what it still holds, so a silent
// game has no audio thread waking it; a device just opened gets the lead-in
// of silence it needs before its first sound. Answers and failures are
// delivered on the thread that made this object, through its event loop.
class SoundThread {
public:
    using Samples = std::shared_ptr<const std::vector<std::uint8_t>>;
    // Empty when the device works, else why it does not.
    using CheckAnswer = std::function<void(const std::string& failure)>;
    using FailureHandler =
        std::function<void(const std::filesystem::path& file, const std::string& reason)>;

    // What a server may still hold after the device's queue has run dry: the
    // device stays open that long, so a sound is never cut short.
    static constexpr std::chrono::milliseconds ServerTail{600};
    // How long a check waits, once the event loop runs, before it starts.
    static constexpr std::chrono::milliseconds CheckDelay{1000};

    explicit SoundThread(std::unique_ptr<AudioOutput> output);
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // After CheckDelay, opens the device and then the sound with openSound
    // (which says why it cannot, or nothing), and answers whether both work;
    // the device closes again at once, unless a sound plays.
    void Check(std::function<std::string()> openSound, CheckAnswer answer);
    void Play(Samples samples, const std::filesystem::path& file);
    void Stop();
    // Whether a sound has been asked for and has not yet all gone to the server.
    bool Busy() const;
    void SetFailureHandler(FailureHandler handler) { failureHandler_ = std::move(handler); }

private:
    using Clock = std::chrono::steady_clock;
    struct Sound {
        Samples samples; // none: stop what plays
        std::filesystem::path file;
    };

    void Run();
    struct Checking {
        std::function<std::string()> openSound;
        CheckAnswer answer;
    };
    void Answer(const Checking& check);
    void Handle(const Sound& sound);
    void LookAtDevice();
    // Empty when the device is open, else why it cannot be.
    std::string OpenDevice();
    void CloseDevice();
    void MarkHeard();
    void Fail(const std::filesystem::path& file, const std::string& reason);
    void Deliver(std::function<void()> work);

    QObject receiver_;
    FailureHandler failureHandler_;
    std::unique_ptr<AudioOutput> output_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Checking> check_;
    std::optional<Sound> next_;
    bool busy_ = false;
    bool quit_ = false;

    // Only the sound thread touches these.
    bool deviceOpen_ = false;
    // Nothing has been played since the device opened.
    bool unplayed_ = false;
    Clock::time_point nextLook_;
    std::optional<Clock::time_point> closeAt_;

    std::thread thread_;
};

} // namespace padanka

#pragma once

#include "platform/audio/audio_output.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace padanka::test {

// A sound device the test drives, called from the sound thread: it records what
// it is asked, refuses to open while there is no server, stops working when
// the server goes away, and holds Open or Close while the test holds that call,
// as a slow sound server does. Each sound stays queued for playsFor.
class ScriptedOutput final : public AudioOutput {
public:
    void Open() override;
    void Play(const std::vector<std::uint8_t>& samples) override;
    void Stop() override;
    std::chrono::milliseconds Remaining() override;
    bool Working() override;
    std::chrono::milliseconds LeadIn() override;
    void Close() override;

    // Holds the call ("open" or "close") until it is let go.
    void Hold(const std::string& call, bool held);
    void SetServer(bool present);
    void SetPlaysFor(std::chrono::milliseconds span);
    void SetLeadIn(std::chrono::milliseconds silence);
    // "open", "open refused", "play BYTES", "stop", "close", in order.
    std::vector<std::string> Calls() const;
    // The call being held right now ("open" or "close"), or empty.
    std::string HeldIn() const;
    // The time from the last call that starts with first to the last that
    // starts with then.
    std::chrono::milliseconds Between(const std::string& first, const std::string& then) const;

private:
    using Clock = std::chrono::steady_clock;
    void WaitWhileHeld(std::unique_lock<std::mutex>& lock, const char* call);

    mutable std::mutex mutex_;
    std::condition_variable released_;
    void Record(std::string call);
    Clock::time_point LastTime(const std::string& start) const;

    std::vector<std::string> calls_;
    std::vector<Clock::time_point> times_;
    std::set<std::string> held_;
    std::string heldIn_;
    bool server_ = true;
    bool open_ = false;
    std::chrono::milliseconds playsFor_{0};
    std::chrono::milliseconds leadIn_{0};
    Clock::time_point playsUntil_;
};

// The call "play BYTES" that the game's player makes for file played alone.
std::string PlayCallOf(const std::filesystem::path& file);

} // namespace padanka::test

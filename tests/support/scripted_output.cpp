/*
 * Plays the part of a sound device with one mutex around its state, because the sound thread makes
 * the device calls while the test thread changes settings and reads the record. Playing is
 * simulated by moving an end time, which Remaining compares with the clock. PlayCallOf puts such a
 * device behind the real player to learn what it sends for a file.
 */
#include "support/scripted_output.h"

#include "platform/audio/sdl_sound_player.h"
#include "support/wait_for.h"

#include <algorithm>
#include <stdexcept>

namespace padanka::test {

// The caller must own lock. Waiting gives the mutex up, so Hold and HeldIn can run meanwhile; with
// nothing held, heldIn_ is set and cleared under the lock and no reader sees it.
void ScriptedOutput::WaitWhileHeld(std::unique_lock<std::mutex>& lock, const char* call) {
    heldIn_ = call;
    // Let go by itself after a while, so a game that waits for its device
    // fails its test instead of hanging it.
    released_.wait_for(lock, std::chrono::seconds(20), [&] { return !held_.contains(call); });
    heldIn_.clear();
}

void ScriptedOutput::Open() {
    std::unique_lock lock(mutex_);
    WaitWhileHeld(lock, "open");
    // Looked at after the wait, so a server taken away while the call is held makes this same open
    // fail.
    if (!server_) {
        Record("open refused");
        throw std::runtime_error("Connection refused");
    }
    Record("open");
    open_ = true;
}

void ScriptedOutput::Play(const std::vector<std::uint8_t>& samples) {
    const std::lock_guard lock(mutex_);
    Record("play " + std::to_string(samples.size()));
    // A new sound replaces the end time instead of adding to it: with 300 ms a sound, a second
    // play 100 ms after the first ends at 400 ms, not 600.
    playsUntil_ = Clock::now() + playsFor_;
}

void ScriptedOutput::Stop() {
    const std::lock_guard lock(mutex_);
    Record("stop");
    playsUntil_ = Clock::now();
}

std::chrono::milliseconds ScriptedOutput::Remaining() {
    const std::lock_guard lock(mutex_);
    const auto left = playsUntil_ - Clock::now();
    // Rounded up, so 0.2 ms left reads as 1 ms and a sound still playing does not report zero.
    return server_ && left.count() > 0 ? std::chrono::ceil<std::chrono::milliseconds>(left)
                                       : std::chrono::milliseconds(0);
}

bool ScriptedOutput::Working() {
    const std::lock_guard lock(mutex_);
    // open_ survives the loss of the server, so this turns true again when the server returns
    // without a new Open.
    return open_ && server_;
}

std::chrono::milliseconds ScriptedOutput::LeadIn() {
    const std::lock_guard lock(mutex_);
    return leadIn_;
}

void ScriptedOutput::Close() {
    std::unique_lock lock(mutex_);
    WaitWhileHeld(lock, "close");
    Record("close");
    open_ = false;
}

void ScriptedOutput::Hold(const std::string& call, bool held) {
    {
        const std::lock_guard lock(mutex_);
        if (held) {
            held_.insert(call);
        } else {
            held_.erase(call);
        }
    }
    released_.notify_all();
}

void ScriptedOutput::SetServer(bool present) {
    const std::lock_guard lock(mutex_);
    server_ = present;
}

void ScriptedOutput::SetPlaysFor(std::chrono::milliseconds span) {
    const std::lock_guard lock(mutex_);
    playsFor_ = span;
}

void ScriptedOutput::SetLeadIn(std::chrono::milliseconds silence) {
    const std::lock_guard lock(mutex_);
    leadIn_ = silence;
}

// The caller must hold mutex_. The two lists grow together, so times_[i] is the moment of
// calls_[i].
void ScriptedOutput::Record(std::string call) {
    calls_.push_back(std::move(call));
    times_.push_back(Clock::now());
}

ScriptedOutput::Clock::time_point ScriptedOutput::LastTime(const std::string& start) const {
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and
    // an empty record skips the loop.
    for (std::size_t index = calls_.size(); index-- > 0;) {
        if (calls_[index].starts_with(start)) {
            return times_[index];
        }
    }
    // A call that was not recorded gives the clock's epoch, so Between means something only once
    // both calls have happened.
    return {};
}

std::chrono::milliseconds ScriptedOutput::Between(const std::string& first,
                                                  const std::string& then) const {
    const std::lock_guard lock(mutex_);
    return std::chrono::duration_cast<std::chrono::milliseconds>(LastTime(then) - LastTime(first));
}

std::vector<std::string> ScriptedOutput::Calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

std::string ScriptedOutput::HeldIn() const {
    const std::lock_guard lock(mutex_);
    return heldIn_;
}

std::string PlayCallOf(const std::filesystem::path& file) {
    auto scripted = std::make_unique<ScriptedOutput>();
    const ScriptedOutput& output = *scripted;
    SdlSoundPlayer player(std::move(scripted));
    player.SetFileName(file);
    player.Open();
    player.Play();
    const auto playCall = [&] {
        const auto calls = output.Calls();
        const auto call = std::find_if(calls.begin(), calls.end(),
                                       [](const std::string& c) { return c.starts_with("play "); });
        return call != calls.end() ? *call : std::string();
    };
    // Without a play call inside WaitFor's limit the result is an empty string.
    WaitFor([&] { return !playCall().empty(); });
    return playCall();
}

} // namespace padanka::test

#pragma once

#include "engine/scoring.h"
#include "engine/sound_cues.h"
#include "flow/sound_step.h"
#include "platform/audio/sound_player.h"
#include "platform/system/random_source.h"
#include "platform/timer/fall_timer.h"
#include "shell/services.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace padanka::test {

// Hands out a scripted sequence of numbers; running out is a test failure.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> values) : values_(values) {}
    void Push(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
    int Below(int bound) override {
        if (values_.empty()) {
            throw std::logic_error("scripted random source ran out");
        }
        const int value = values_.front();
        values_.pop_front();
        bounds.push_back(bound);
        return value;
    }
    std::vector<int> bounds;

private:
    std::deque<int> values_;
};

// A clock the test fires by hand; it records every fresh countdown.
class ManualClock final : public TimerClock {
public:
    void Start(unsigned intervalMs) override {
        running = true;
        starts.push_back(intervalMs);
    }
    void Stop() override { running = false; }
    void Fire() {
        if (running) {
            Timeout();
        }
    }
    bool running = false;
    std::vector<unsigned> starts;
};

// Shows score and level as the digits of the window would read, highest place
// first ("000305", "01"). A digit listed in failing cannot be shown: showing a
// number that has it fails, as a missing digit picture does.
class TextScoreDisplay final : public ScoreDisplay {
public:
    void ShowScore(std::int32_t value) override {
        Notify();
        score = Text(value, ScorePlaces);
    }
    void ShowLevel(std::int32_t value) override {
        Notify();
        level = Text(value, LevelPlaces);
    }
    std::string score;
    std::string level;
    std::set<int> failing;
    std::function<void()> OnShow; // runs as each number is shown

private:
    void Notify() const {
        if (OnShow) {
            OnShow();
        }
    }
    std::string Text(std::int32_t value, int places) const;
};

// Counts the closes of the main window instead of ending the test program.
class CountingEnd final : public ProgramEnd {
public:
    void MainWindowClosed() override { ++closed; }
    int closed = 0;
};

// Records what the play field asked to hear.
class RecordingCues final : public SoundCues {
public:
    void Play(SoundCue cue) override {
        calls.push_back("play " + std::string(SoundFileOf(cue)));
        if (OnPlay) {
            OnPlay();
        }
    }
    void Prepare(SoundCue cue) override {
        calls.push_back("prepare " + std::string(SoundFileOf(cue)));
    }
    void PlayPrepared() override { calls.push_back("play prepared"); }
    std::vector<std::string> calls;
    std::function<void()> OnPlay; // runs as each sound is asked for
};

// Stands in for the sound device: records file names and calls; files named in
// failing cannot be opened, and opening one named in exhausting runs out of memory.
// The check of the device and the named file is answered at once: a failure
// for a file that cannot be opened, else deviceCheckFailure (empty: the device
// works), unless holdDeviceCheck keeps the answer for the test to give.
// Playing a file named in deviceFailing fails later, through the event loop,
// as a sound device that has gone away does.
class RecordingPlayer final : public SoundPlayer {
public:
    void SetFileName(const std::filesystem::path& file) override { file_ = file; }
    void Open() override;
    void Play() override;
    void Close() override { calls.push_back("close"); }
    void CheckDevice(CheckAnswer answer) override;
    void SetFailureHandler(FailureHandler handler) override {
        failureHandler_ = std::move(handler);
    }

    std::vector<std::string> Played() const;
    std::set<std::string> failing;
    std::set<std::string> exhausting;
    std::set<std::string> deviceFailing;
    std::string deviceCheckFailure;
    bool holdDeviceCheck = false;
    CheckAnswer heldDeviceCheck;
    std::vector<std::string> calls;

private:
    std::filesystem::path file_;
    FailureHandler failureHandler_;
};

} // namespace padanka::test

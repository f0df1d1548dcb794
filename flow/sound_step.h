#pragma once

#include "engine/sound_cues.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace padanka {

class GameView;
class SoundPlayer;

// The file in the program folder that a cue plays.
std::string_view SoundFileOf(SoundCue cue);

// Plays the game's sounds from the program folder while sound is on, and shows
// through the view whether it is. A sound that fails, at once or later on the
// sound device, is reported once per file and run, and never stops the event
// that asked for it.
class SoundStep final : public SoundCues {
public:
    using Reporter = std::function<void(const std::string& message)>;

    SoundStep(SoundPlayer& player, const std::filesystem::path& programDir, GameView& view,
              Reporter report);
    ~SoundStep() override;
    SoundStep(const SoundStep&) = delete;
    SoundStep& operator=(const SoundStep&) = delete;

    // Asks once at start-up whether a sound device and "down.wav" open. Sound
    // is off and not offered until the answer says they do, and then on; when
    // anything fails, it stays so for the whole run, silently.
    void CheckAtStartup();
    // The player switches sound on or off, once it is offered.
    void SwitchSound();

    void Play(SoundCue cue) override;
    void Prepare(SoundCue cue) override;
    void PlayPrepared() override;

private:
    bool SoundOn() const { return offered_ && on_; }
    void Show();
    void Attempt(const std::string& file, const std::function<void()>& step);
    void ReportOnce(const std::string& file, const std::string& message);
    void ReportDeviceFailure(const std::filesystem::path& file, const std::string& message);

    SoundPlayer& player_;
    const std::filesystem::path& programDir_;
    GameView& view_;
    Reporter report_;
    bool offered_ = false;
    bool on_ = false;
    std::string prepared_;
    // The sound each opened file was asked for by, to report it under that name.
    std::map<std::filesystem::path, std::string> soundOfFile_;
    std::set<std::string> reported_;
    // The device check's answer may come after this object has gone.
    std::shared_ptr<SoundStep*> self_ = std::make_shared<SoundStep*>(this);
};

} // namespace padanka

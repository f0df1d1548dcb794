#pragma once

#include "engine/sound_cues.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace padanka {

class MenuItem;
class SoundPlayer;

// Plays the game's sounds from the program folder while the "Zvuk" item carries
// its check mark. A sound that fails is reported once per file and run, and never
// stops the event that asked for it.
class SoundStep final : public SoundCues {
public:
    using Reporter = std::function<void(const std::string& message)>;

    SoundStep(SoundPlayer& player, const std::filesystem::path& programDir, MenuItem& soundItem,
              Reporter report);

    // Opens "down.wav" once at start-up; when that fails in any way the
    // sound item is greyed out and unchecked for the whole run, silently.
    void CheckAtStartup();

    void Play(std::string_view file) override;
    void Prepare(std::string_view file) override;
    void PlayPrepared() override;

private:
    bool SoundOn() const;
    void Attempt(const std::string& file, const std::function<void()>& step);
    void ReportOnce(const std::string& file, const std::string& message);

    SoundPlayer& player_;
    const std::filesystem::path& programDir_;
    MenuItem& soundItem_;
    Reporter report_;
    std::string prepared_;
    std::set<std::string> reported_;
};

} // namespace padanka

#include "flow/game_view.h"
#include "flow/sound_step.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace padanka::test {
namespace {

// A view that only records what it is told of the sound switch.
class SoundSwitchView final : public GameView {
public:
    void ShowScore(std::int32_t) override {}
    void ShowLevel(std::int32_t) override {}
    void ShowPaused(bool) override {}
    void ShowGameOver(bool) override {}
    void AllowSaving(bool) override {}
    void ShowSound(bool offered, bool on) override {
        shown.push_back(std::string(offered ? "offered" : "greyed") + (on ? " on" : " off"));
    }
    bool ConfirmDiscardGame() override { return true; }
    void FindEarnedRank() override {}
    void Quit() override {}
    std::vector<std::string> shown;
};

// Whether sound is on lives in the flow, not in a menu item: greyed and off
// until the device answers, on once it does, then switched by the player; only
// while it is on do the cues reach the device.
TEST(SoundSwitch, TheFlowKeepsWhetherSoundIsOnAndShowsItThroughTheView) {
    TempFolder folder;
    const std::filesystem::path programDir = folder.Path();
    std::ofstream(programDir / "down.wav");
    std::ofstream(programDir / "rotace.wav");
    RecordingPlayer player;
    player.holdDeviceCheck = true;
    SoundSwitchView view;
    SoundStep sounds(player, programDir, view, [](const std::string&) {});

    sounds.CheckAtStartup();
    sounds.SwitchSound();
    sounds.Play(SoundCue::Turn);
    EXPECT_EQ(view.shown, (std::vector<std::string>{"greyed off"}))
        << "nothing to switch before the device has answered";
    EXPECT_TRUE(player.Played().empty());

    player.heldDeviceCheck("");
    sounds.Play(SoundCue::Turn);
    sounds.SwitchSound();
    sounds.Play(SoundCue::Turn);
    sounds.SwitchSound();
    sounds.Play(SoundCue::Turn);
    EXPECT_EQ(view.shown,
              (std::vector<std::string>{"greyed off", "offered on", "offered off", "offered on"}));
    EXPECT_EQ(player.Played(), (std::vector<std::string>{"rotace.wav", "rotace.wav"}));
}

} // namespace
} // namespace padanka::test

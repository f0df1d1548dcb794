#pragma once

#include "platform/input/desktop_key_repeat.h"
#include "platform/input/device_node_watch.h"
#include "platform/input/gamepad_actions.h"
#include "platform/input/gamepad_presence.h"
#include "platform/input/input_folder_watch.h"
#include "platform/input/sdl_gamepads.h"

#include <QObject>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace padanka {

// The gamepads, from the first look for them to the actions they ask for. It
// starts a while after the event loop does, off the start-up path, and then
// only watches for changed input devices: SDL is loaded only once a pad may be
// there, on a thread of its own so that the game never waits for the loading,
// and its pad layer then runs on the game's thread; a pad is read whenever its
// device node has news. With no pad, or an idle one,
// nothing wakes the game. Pads come and go without a word; one that cannot be
// used is left alone.
class GamepadInput final : private SdlGamepads::Listener {
public:
    // What the game's own devices are; tests give their own.
    struct Setup {
        std::filesystem::path InputFolder = SystemInputFolder();
        std::function<bool(const std::filesystem::path& folder)> PadMayBeConnected =
            GamepadMayBeConnected;
        std::function<std::optional<KeyRepeat>()> Repeat = DesktopKeyRepeat;
    };

    // How long the first look waits once the event loop runs: the window's
    // first paint and the player's first clicks go first.
    static constexpr std::chrono::milliseconds StartDelay{1000};

    // The repeats of a held move are timed by repeatClock.
    explicit GamepadInput(TimerClock& repeatClock);
    GamepadInput(TimerClock& repeatClock, Setup setup);
    ~GamepadInput() override;
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    void SetActionHandler(GamepadActions::Output handler) { handler_ = std::move(handler); }
    // Looks for pads after StartDelay, and from then on as devices change.
    void StartLater();
    // Looks for pads now.
    void Start();
    // Reads what the pads have sent; done whenever a pad's device node has news.
    void ReadPads();
    // The pads in use.
    std::size_t PadCount() const { return nodes_.size(); }

private:
    void DevicesChanged();
    void LoadSdl();
    void StartSdl(bool loaded);

    void PadAdded(int pad, const std::string& node) override;
    void PadRemoved(int pad) override;
    void Button(int pad, PadButton button, bool pressed) override;
    void Axis(int pad, PadAxis axis, int value) override;

    Setup setup_;
    GamepadActions::Output handler_;
    GamepadActions actions_;
    QObject receiver_;
    std::unique_ptr<InputFolderWatch> folderWatch_;
    enum class SdlState { NotLoaded, Loading, Ready, Failed };
    SdlState sdlState_ = SdlState::NotLoaded;
    std::thread loader_;
    std::unique_ptr<SdlGamepads> sdl_;
    // Each pad in use, with the watch on its device node (none for a pad
    // without one).
    std::map<int, std::unique_ptr<DeviceNodeWatch>> nodes_;
};

} // namespace padanka

#include "platform/input/gamepad_input.h"

#include "platform/system/sdl_library.h"

#include <QMetaObject>
#include <QTimer>
#include <exception>

namespace padanka {

GamepadInput::GamepadInput(TimerClock& repeatClock) : GamepadInput(repeatClock, Setup{}) {}

GamepadInput::GamepadInput(TimerClock& repeatClock, Setup setup)
    : setup_(std::move(setup)),
      actions_(repeatClock, std::nullopt, [this](PadAction action, bool pressed) {
          if (handler_) {
              handler_(action, pressed);
          }
      }) {}

GamepadInput::~GamepadInput() {
    // Still joinable when the queued call in LoadSdl has not run; destroying the thread in that
    // state would end the program.
    if (loader_.joinable()) {
        loader_.join();
    }
}

void GamepadInput::StartLater() {
    QTimer::singleShot(StartDelay, &receiver_, [this] { Start(); });
}

void GamepadInput::Start() {
    // Watching starts before the first look, so a pad plugged in between the two is not missed.
    folderWatch_ =
        std::make_unique<InputFolderWatch>(setup_.InputFolder, [this] { DevicesChanged(); });
    DevicesChanged();
}

void GamepadInput::ReadPads() {
    if (sdl_) {
        sdl_->Read(*this);
    }
}

// Once SDL runs, it sees for itself what came and went.
void GamepadInput::DevicesChanged() {
    if (sdlState_ == SdlState::NotLoaded && setup_.PadMayBeConnected(setup_.InputFolder)) {
        LoadSdl();
    } else if (sdlState_ == SdlState::Ready) {
        ReadPads();
    }
}

// Loading SDL and its libraries can take a while from a cold disk, so that
// is done on a thread of its own. SDL's pad layer is then started on the
// game's thread, which lives as long as the pads are used: on Windows the
// layer makes hidden windows (DirectInput's, and the one that hears of pads
// plugged in) that die with the thread that made them and that only that
// thread's message loop serves.
void GamepadInput::LoadSdl() {
    sdlState_ = SdlState::Loading;
    loader_ = std::thread([this] {
        bool loaded = true;
        try {
            SdlPads();
        } catch (const std::exception&) {
            loaded = false;
        }
        QMetaObject::invokeMethod(
            &receiver_,
            [this, loaded] {
                loader_.join();
                StartSdl(loaded);
            },
            Qt::QueuedConnection);
    });
}

void GamepadInput::StartSdl(bool loaded) {
    if (loaded) {
        try {
            sdl_ = std::make_unique<SdlGamepads>();
        } catch (const std::exception&) {
            // No pad can be used; the keys still play.
        }
    }
    sdlState_ = sdl_ ? SdlState::Ready : SdlState::Failed;
    ReadPads();
}

void GamepadInput::PadAdded(int pad, const std::string& node) {
    nodes_[pad] =
        node.empty() ? nullptr : std::make_unique<DeviceNodeWatch>(node, [this] { ReadPads(); });
    // Until the first pad there is no repeat; each new pad picks up the desktop's current setting.
    actions_.SetRepeat(setup_.Repeat());
}

void GamepadInput::PadRemoved(int pad) {
    // This may destroy the very watch whose news led to this read.
    nodes_.erase(pad);
    actions_.PadGone(pad);
}

void GamepadInput::Button(int pad, PadButton button, bool pressed) {
    actions_.Button(pad, button, pressed);
}

void GamepadInput::Axis(int pad, PadAxis axis, int value) {
    actions_.Axis(pad, axis, value);
}

} // namespace padanka

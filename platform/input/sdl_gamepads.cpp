#include "platform/input/sdl_gamepads.h"

#include "platform/system/sdl_library.h"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace padanka {
namespace {

std::optional<PadButton> PadButtonOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::South;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    default:
        return std::nullopt;
    }
}

std::optional<PadAxis> PadAxisOf(Uint8 axis) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return PadAxis::LeftStickX;
    case SDL_CONTROLLER_AXIS_LEFTY:
        return PadAxis::LeftStickY;
    default:
        return std::nullopt;
    }
}

} // namespace

SdlGamepads::SdlGamepads() {
    const SdlLibrary& sdl = Sdl();
    const SdlPadFunctions& pads = SdlPads();
    const std::unique_lock setup = LockSdlSetup();
    // SDL would take SIGTERM and SIGINT for a quit event that nothing reads.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL then learns of a new pad from the kernel's notices on the input
    // folder, the same that wake the game (through udev it would learn of it
    // from a socket that nothing here watches).
    sdl.SetHint("SDL_JOYSTICK_DISABLE_UDEV", "1");
    // The kernel's drivers report only changes; SDL's own HID drivers read
    // reports that many pads send hundreds of times a second even at rest.
    sdl.SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    // The bottom face button turns, whatever it is labelled (B on Nintendo pads).
    sdl.SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // SDL frees its per-thread error text only on threads it started itself.
    if (sdl.InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        const std::string reason = sdl.GetError();
        sdl.TLSCleanup();
        throw std::runtime_error(reason);
    }
    // The queue now lives as long as the pads do, and only reading a pad
    // empties it: the sound's device notices, two for every sound, would pile
    // up in it while a pad rests.
    pads.EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
    pads.EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
    sdl.TLSCleanup();
}

SdlGamepads::~SdlGamepads() {
    for (const auto& [pad, controller] : open_) {
        SdlPads().GameControllerClose(controller);
    }
    const std::unique_lock setup = LockSdlSetup();
    Sdl().QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Nothing else reads SDL's event queue: whatever else lands there (the
// joystick layer's own copies of the pads' events) is dropped.
void SdlGamepads::Read(Listener& listener) {
    const SdlPadFunctions& sdl = SdlPads();
    sdl.GameControllerUpdate();
    std::array<SDL_Event, 32> events;
    for (int count; (count = sdl.PeepEvents(events.data(), int(events.size()), SDL_GETEVENT,
                                            SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0;) {
        for (const SDL_Event& event : std::span(events.data(), std::size_t(count))) {
            switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                Open(event.cdevice.which, listener);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (const auto it = open_.find(event.cdevice.which); it != open_.end()) {
                    sdl.GameControllerClose(it->second);
                    open_.erase(it);
                    listener.PadRemoved(event.cdevice.which);
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const auto button = PadButtonOf(event.cbutton.button);
                    button && open_.contains(event.cbutton.which)) {
                    listener.Button(event.cbutton.which, *button,
                                    event.cbutton.state == SDL_PRESSED);
                }
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (const auto axis = PadAxisOf(event.caxis.axis);
                    axis && open_.contains(event.caxis.which)) {
                    listener.Axis(event.caxis.which, *axis, event.caxis.value);
                }
                break;
            default:
                break;
            }
        }
    }
}

// A device that SDL knows as a joystick but cannot map is no pad of the game's.
void SdlGamepads::Open(int deviceIndex, Listener& listener) {
    const SdlPadFunctions& sdl = SdlPads();
    const SDL_JoystickID pad = sdl.JoystickGetDeviceInstanceID(deviceIndex);
    if (pad < 0 || open_.contains(pad) || !sdl.IsGameController(deviceIndex)) {
        return;
    }
    SDL_GameController* controller = sdl.GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;
    }
    open_[pad] = controller;
    const char* node = sdl.GameControllerPath(controller);
    listener.PadAdded(pad, node != nullptr ? node : "");
}

} // namespace padanka

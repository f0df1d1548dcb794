/*
 * Asks Windows for its raw input devices and stops at the first HID device whose usage is joystick
 * or gamepad. A device that cannot be queried is passed over, while a failure to get the list
 * itself counts as no pad.
 */
#include "platform/input/gamepad_presence.h"

#include <vector>
#include <windows.h>

namespace padanka {
namespace {

// HID's generic desktop page: joysticks and gamepads.
constexpr USHORT GenericDesktop = 0x01;
constexpr USHORT Joystick = 0x04;
constexpr USHORT Gamepad = 0x05;

bool IsPad(HANDLE device) {
    RID_DEVICE_INFO info{};
    // Windows requires the size to be set before the call.
    info.cbSize = sizeof(info);
    UINT size = sizeof(info);
    if (::GetRawInputDeviceInfoW(device, RIDI_DEVICEINFO, &info, &size) == UINT(-1) ||
        info.dwType != RIM_TYPEHID) {
        return false;
    }
    return info.hid.usUsagePage == GenericDesktop &&
           (info.hid.usUsage == Joystick || info.hid.usUsage == Gamepad);
}

} // namespace

// Windows lists its input devices with their kind, in no folder.
std::filesystem::path SystemInputFolder() {
    return {};
}

bool GamepadMayBeConnected(const std::filesystem::path&) {
    UINT count = 0;
    if (::GetRawInputDeviceList(nullptr, &count, sizeof(RAWINPUTDEVICELIST)) != 0) {
        return false;
    }
    std::vector<RAWINPUTDEVICELIST> devices(count);
    // Returns the entries written, perhaps fewer than first counted; if devices were added since
    // and no longer fit, it fails with -1.
    count = ::GetRawInputDeviceList(devices.data(), &count, sizeof(RAWINPUTDEVICELIST));
    if (count == UINT(-1)) {
        return false;
    }
    devices.resize(count);
    for (const RAWINPUTDEVICELIST& device : devices) {
        if (device.dwType == RIM_TYPEHID && IsPad(device.hDevice)) {
            return true;
        }
    }
    return false;
}

} // namespace padanka

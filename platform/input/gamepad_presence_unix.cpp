/*
 * Goes through the folder's event nodes and stops at the first whose key bitmap holds a joystick
 * or gamepad button. Each node is opened just long enough to ask for that bitmap, and one that
 * cannot be opened or asked counts as no pad.
 */
#include "platform/input/gamepad_presence.h"

#include <array>
#include <climits>
#include <fcntl.h>
#include <linux/input.h>
#include <string>
#include <sys/ioctl.h>
#include <system_error>
#include <unistd.h>

namespace padanka {
namespace {

constexpr std::size_t BitsPerWord = sizeof(unsigned long) * CHAR_BIT;
using KeyBits = std::array<unsigned long, KEY_MAX / BitsPerWord + 1>;

bool HasKeyIn(const KeyBits& keys, int first, int last) {
    for (int key = first; key <= last; ++key) {
        // With 64-bit words, BTN_SOUTH (304) is bit 48 of word 4.
        if ((keys[std::size_t(key) / BitsPerWord] >> (std::size_t(key) % BitsPerWord)) & 1) {
            return true;
        }
    }
    return false;
}

// The joystick and gamepad buttons (BTN_TRIGGER to BTN_THUMBR) and the extra
// buttons pads give beyond them.
bool HasPadButtons(const std::filesystem::path& node) {
    const int device = open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device < 0) {
        return false;
    }
    // Zeroed because the kernel may fill less than the whole array.
    KeyBits keys{};
    const bool read = ioctl(device, EVIOCGBIT(EV_KEY, sizeof(keys)), keys.data()) >= 0;
    close(device);
    return read && (HasKeyIn(keys, BTN_JOYSTICK, BTN_THUMBR) ||
                    HasKeyIn(keys, BTN_TRIGGER_HAPPY1, BTN_TRIGGER_HAPPY40));
}

} // namespace

std::filesystem::path SystemInputFolder() {
    return "/dev/input";
}

bool GamepadMayBeConnected(const std::filesystem::path& inputFolder) {
    std::error_code error;
    // The error code keeps a missing or unreadable folder from throwing: the loop ends and the
    // answer is false.
    for (std::filesystem::directory_iterator it(inputFolder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename().string().starts_with("event") && HasPadButtons(it->path())) {
            return true;
        }
    }
    return false;
}

} // namespace padanka

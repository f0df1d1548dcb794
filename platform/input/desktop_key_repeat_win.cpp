#include "platform/input/desktop_key_repeat.h"

#include <windows.h>

namespace padanka {

// The keyboard settings of the Control Panel: a delay of 0 to 3 (250 to
// 1000 ms) and a speed of 0 to 31 (about 2.5 to 30 repeats a second).
std::optional<KeyRepeat> DesktopKeyRepeat() {
    int delay = 1;
    DWORD speed = 31;
    ::SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &delay, 0);
    ::SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &speed, 0);
    const unsigned delayMs = 250u * unsigned(delay + 1);
    const double perSecond = 2.5 + double(speed) * 27.5 / 31.0;
    return BoundedKeyRepeat(delayMs, unsigned(1000.0 / perSecond));
}

} // namespace padanka

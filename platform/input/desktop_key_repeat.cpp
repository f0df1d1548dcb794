/*
 * Keeps repeat intervals at or above the floor, whether given in milliseconds or as a rate.
 */
#include "platform/input/desktop_key_repeat.h"

#include <algorithm>

namespace padanka {

KeyRepeat BoundedKeyRepeat(unsigned delayMs, unsigned intervalMs) {
    return KeyRepeat{delayMs, std::max(intervalMs, FastestRepeatIntervalMs)};
}

KeyRepeat KeyRepeatAtRate(unsigned delayMs, double ratePerSecond) {
    // A rate of 0 counts as 1, giving 1000 ms; 400 gives 2 ms, raised to 10.
    return BoundedKeyRepeat(delayMs, unsigned(1000.0 / std::max(1.0, ratePerSecond)));
}

} // namespace padanka

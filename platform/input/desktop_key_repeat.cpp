/*
 * Builds a KeyRepeat with a bounded interval; the delay passes unchanged.
 */
#include "platform/input/desktop_key_repeat.h"

#include <algorithm>

namespace padanka {

KeyRepeat BoundedKeyRepeat(unsigned delayMs, unsigned intervalMs) {
    return KeyRepeat{delayMs, std::max(intervalMs, FastestRepeatIntervalMs)};
}

KeyRepeat KeyRepeatAtRate(unsigned delayMs, int ratePerSecond) {
    // A rate below 1 counts as 1, avoiding a division by zero; 200 gives 5 ms, raised to 10.
    return BoundedKeyRepeat(delayMs, 1000u / unsigned(std::max(1, ratePerSecond)));
}

} // namespace padanka

#pragma once

class QObject;

namespace padanka {

// A measuring aid for scripts/bench.sh. With PADANKA_STALL_PROBE=1 in the
// environment, a 1 ms timer on the game's thread notes how late it fires from
// the first turn of the event loop on, and each time the thread was held up
// for more than 2 ms it writes
// "stall MILLISECONDS ms at MILLISECONDS_SINCE_BOOT ms" to standard error.
// It wakes the game a thousand times a second, so it runs only when asked.
void StartStallProbeWhenAsked(QObject& owner);

} // namespace padanka

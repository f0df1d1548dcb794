/*
 * Turns an enabled flag and an interval into Start and Stop calls on a clock, and passes the
 * clock's timeouts to the tick handler while the flag is set.
 */
#include "platform/timer/fall_timer.h"

namespace padanka {

FallTimer::FallTimer(TimerClock& clock) : clock_(clock) {
    // The handler keeps this, so the clock must not fire once the timer is gone.
    clock_.SetTimeoutHandler([this] { Tick(); });
}

void FallTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    Restart();
}

void FallTimer::SetInterval(unsigned intervalMs) {
    if (intervalMs == interval_) {
        return;
    }
    interval_ = intervalMs;
    Restart();
}

void FallTimer::Restart() {
    if (enabled_ && interval_ > 0) {
        clock_.Start(interval_);
    } else {
        clock_.Stop();
    }
}

void FallTimer::Tick() {
    if (enabled_ && tick_) {
        tick_();
    }
}

} // namespace padanka

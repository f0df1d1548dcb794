/*
 * Runs the clock on a repeating QTimer, so one Start keeps the timeouts coming until Stop.
 */
#include "platform/timer/qt_timer_clock.h"

namespace padanka {

QtTimerClock::QtTimerClock() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Timeout(); });
}

void QtTimerClock::Start(unsigned intervalMs) {
    timer_.start(static_cast<int>(intervalMs));
}

void QtTimerClock::Stop() {
    timer_.stop();
}

} // namespace padanka

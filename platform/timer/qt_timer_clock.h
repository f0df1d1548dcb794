/*
 * A clock for the fall timer that ticks through Qt's event loop.
 */
#pragma once

#include "platform/timer/fall_timer.h"

#include <QTimer>

namespace padanka {

class QtTimerClock final : public TimerClock {
public:
    QtTimerClock();
    void Start(unsigned intervalMs) override;
    void Stop() override;

private:
    QTimer timer_;
};

} // namespace padanka

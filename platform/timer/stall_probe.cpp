#include "platform/timer/stall_probe.h"

#include "platform/system/process_clock.h"

#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace padanka {
namespace {

constexpr double ReportedStallMs = 2.0;

} // namespace

void StartStallProbeWhenAsked(QObject& owner) {
    const char* wanted = std::getenv("PADANKA_STALL_PROBE");
    if (wanted == nullptr || std::string(wanted) != "1") {
        return;
    }
    auto* probe = new QTimer(&owner);
    probe->setTimerType(Qt::PreciseTimer);
    probe->setInterval(1);
    // Counted from the first turn of the event loop: what comes before it is
    // the start itself, measured as the time to the map.
    QObject::connect(probe, &QTimer::timeout,
                     [last = 0.0, interval = double(probe->interval())]() mutable {
                         const double now = MillisecondsSinceBoot();
                         const double late = now - last - interval;
                         if (last > 0 && late > ReportedStallMs) {
                             std::fprintf(stderr, "stall %.1f ms at %.1f ms\n", late, now);
                         }
                         last = now;
                     });
    probe->start();
}

} // namespace padanka

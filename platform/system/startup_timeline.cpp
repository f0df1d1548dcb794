/*
 * Writes start-up steps with their times to standard error when the environment asks for it. The
 * first paint is marked through AfterFirstPaint, so its time includes the painting itself.
 */
#include "platform/system/startup_timeline.h"

#include "platform/system/after_first_paint.h"
#include "platform/system/process_clock.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace padanka {
namespace {

bool TimelineWanted() {
    // The environment is read once, at the first call, and only the exact value "1" counts.
    static const bool wanted = [] {
        const char* value = std::getenv("PADANKA_STARTUP_TIMELINE");
        return value != nullptr && std::string(value) == "1";
    }();
    return wanted;
}

} // namespace

void MarkStartupStep(const char* step) {
    if (!TimelineWanted()) {
        return;
    }
    std::fprintf(stderr, "startup %8.1f ms  %s\n", MillisecondsSinceProcessStart(), step);
}

void MarkFirstPaint(QWidget& window) {
    if (TimelineWanted()) {
        AfterFirstPaint(window, [] { MarkStartupStep("first paint done"); });
    }
}

} // namespace padanka

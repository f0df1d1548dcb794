#pragma once

class QWidget;

namespace padanka {

// With PADANKA_STARTUP_TIMELINE=1 in the environment, each step of the start is
// written to standard error with the milliseconds since the process started;
// otherwise nothing is written.
void MarkStartupStep(const char* step);

// Marks the end of the window's first paint as the last step of the start.
void MarkFirstPaint(QWidget& window);

} // namespace padanka

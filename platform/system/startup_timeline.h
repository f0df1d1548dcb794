#pragma once

class QWidget;

namespace padanka {

// With PADANKA_STARTUP_TIMELINE=1 in the environment, a mark of the start is
// written to standard error with the milliseconds since the process started;
// otherwise nothing is written. The program marks only the start of main, the
// main window shown and its first paint; benchmarks/startup_figures times the
// steps between them from outside.
void MarkStartupStep(const char* step);

// Marks the end of the window's first paint as the last step of the start.
void MarkFirstPaint(QWidget& window);

} // namespace padanka

#pragma once

#include <functional>

class QWidget;

namespace padanka {

// Runs the work once the window's first paint is over and the event loop is
// back, so that what the player need not see at once never delays the window.
void AfterFirstPaint(QWidget& window, std::function<void()> work);

} // namespace padanka

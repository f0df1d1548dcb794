#pragma once

class QWidget;

namespace padanka {

// The shown dialogs of a window stay above it while they are open, as Windows
// keeps the windows a window owns; the window itself keeps the keyboard.
// Called when the window is activated or clicked.
void KeepDialogsAbove(QWidget& owner);

// Brings a top-level window to the front without taking the keyboard from the
// active window.
void RaiseWithoutActivating(QWidget& window);

} // namespace padanka

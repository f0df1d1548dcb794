#include "platform/widgets/owned_windows.h"

#include <QWidget>

namespace padanka {

// X restacks a window without moving the input focus.
void RaiseWithoutActivating(QWidget& window) {
    window.raise();
}

} // namespace padanka

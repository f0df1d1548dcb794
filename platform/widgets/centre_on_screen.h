#pragma once

#include <QScreen>
#include <QWidget>

namespace padanka {

// Places a window in the middle of the screen it is on.
inline void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
}

} // namespace padanka

#include "platform/widgets/window_system.h"

#include <QByteArray>

namespace padanka {

void ChooseWindowSystem() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return;
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "wayland");
    }
}

// X and Wayland take a window's icon from the application.
bool WindowsCarryTheExecutablesIcon() {
    return false;
}

} // namespace padanka

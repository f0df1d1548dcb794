#include "platform/widgets/window_system.h"

#include "platform/widgets/session_bus.h"

#include <QByteArray>

namespace padanka {

void ChooseWindowSystem() {
    LeaveOutAnUnansweringSessionBus();
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return;
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "wayland");
    }
}

} // namespace padanka

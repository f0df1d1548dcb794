#include "platform/widgets/widgets_unix.h"

#include "platform/widgets/session_bus_unix.h"

#include <QByteArray>
#include <fontconfig/fontconfig.h>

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

// Fontconfig parses its configuration files once per process and keeps the
// result; Qt's own call then finds it made.
void ReadFontConfiguration() {
    FcInit();
}

} // namespace padanka

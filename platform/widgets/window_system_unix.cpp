/*
 * Chooses through the environment, which Qt reads when the application object is constructed; an
 * empty variable counts as unset, and with none set Qt decides.
 */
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

} // namespace padanka

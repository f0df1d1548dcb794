#include "platform/widgets/window_system.h"

#ifndef _WIN32
#include "platform/widgets/widgets_unix.h"
#endif

#include <QGuiApplication>

namespace padanka {

void PrepareWindowSystem() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Windows has one window system; a DISPLAY that Wine passes on names none
    // of the program's.
#ifndef _WIN32
    ChooseWindowSystem();
#endif
}

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

} // namespace padanka

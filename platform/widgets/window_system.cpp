#include "platform/widgets/window_system.h"

#include <QGuiApplication>

namespace padanka {

void PrepareWindowSystem() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    ChooseWindowSystem();
}

// The offscreen platform reads the same fonts as the screen's; the Windows
// package ships only the system's own platform, which needs no display there.
void ChooseWindowlessSystem() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen;windows");
    }
}

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

} // namespace padanka

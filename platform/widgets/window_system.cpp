/*
 * Settles scale rounding and platform before Qt starts, and later tells which platform Qt really
 * runs on.
 */
#include "platform/widgets/window_system.h"

#include <QGuiApplication>

namespace padanka {

void PrepareWindowSystem() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    ChooseWindowSystem();
}

bool OnWayland() {
    // The prefix also matches variants such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

} // namespace padanka

#include "platform/widgets/window_system.h"

#ifndef _WIN32
#include "platform/widgets/widgets_unix.h"
#endif

#include <QGuiApplication>

namespace padanka {

void PrepareWindowSystem() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Text at the factor the windows are drawn at. Qt would size fonts given in
    // points for the system's own scale, 1.5 inside windows laid out at 2 and
    // 1.25 inside windows at 1. A player's own choice stays.
    if (qEnvironmentVariableIsEmpty("QT_DPI_ADJUSTMENT_POLICY")) {
        qputenv("QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi");
    }
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    // Windows has one window system; a DISPLAY that Wine passes on names none
    // of the program's.
#ifndef _WIN32
    ChooseWindowSystem();
#endif
}

// The offscreen platform reads the same fonts as the screen's; the Windows
// package ships only the system's own platform, which needs no display there.
void ChooseWindowlessSystem() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen;windows");
    }
}

// Qt's Windows plugin gives each window class the executable's icon resource
// IDI_ICON1; X and Wayland take a window's icon from the application.
bool WindowsCarryTheExecutablesIcon() {
#ifdef _WIN32
    return true;
#else
    return false;
#endif
}

bool OnWayland() {
    // The prefix also matches variants such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

} // namespace padanka

#include "platform/widgets/window_system.h"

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
    ChooseWindowSystem();
}

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

} // namespace padanka

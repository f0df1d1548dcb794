#include "platform/input/desktop_key_repeat.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <cstdlib>
#include <dlfcn.h>
// The XKB header names a field "explicit", which C++ reserves.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace padanka {
namespace {

struct XkbControls {
    decltype(&xcb_xkb_get_controls) Ask;
    decltype(&xcb_xkb_get_controls_reply) Answer;
};

// Qt's X plugin has loaded the XKB library for its own keyboard; without X it
// is not there, and it is not loaded for this.
std::optional<XkbControls> LoadedXkb() {
    void* library = dlopen("libxcb-xkb.so.1", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (library == nullptr) {
        return std::nullopt;
    }
    XkbControls xkb{
        reinterpret_cast<decltype(&xcb_xkb_get_controls)>(dlsym(library, "xcb_xkb_get_controls")),
        reinterpret_cast<decltype(&xcb_xkb_get_controls_reply)>(
            dlsym(library, "xcb_xkb_get_controls_reply"))};
    // The library stays loaded as long as Qt's plugin holds it.
    dlclose(library);
    if (xkb.Ask == nullptr || xkb.Answer == nullptr) {
        return std::nullopt;
    }
    return xkb;
}

// False when the X server did not answer.
bool AskX(std::optional<KeyRepeat>& repeat) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const std::optional<XkbControls> xkb = LoadedXkb();
    if (x11 == nullptr || !xkb) {
        return false;
    }
    xcb_connection_t* connection = x11->connection();
    xcb_xkb_get_controls_reply_t* controls =
        xkb->Answer(connection, xkb->Ask(connection, XCB_XKB_ID_USE_CORE_KBD), nullptr);
    if (controls == nullptr) {
        return false;
    }
    repeat.reset();
    if ((controls->enabledControls & XCB_XKB_BOOL_CTRL_REPEAT_KEYS) != 0) {
        repeat = BoundedKeyRepeat(controls->repeatDelay, controls->repeatInterval);
    }
    std::free(controls);
    return true;
}

// Qt 6.5 gives the rate in fractions too, and 6.8 deprecates the whole-number call.
double QtKeyRepeatRate() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->keyboardAutoRepeatRateF();
#else
    return QGuiApplication::styleHints()->keyboardAutoRepeatRate();
#endif
}

} // namespace

// On X (also XWayland) the X server keeps the repeat, as the player's settings
// set it; Qt passes on neither the delay nor, here, the rate, so the X server is
// asked, and elsewhere (Wayland alone) only Qt's rate is known.
std::optional<KeyRepeat> DesktopKeyRepeat() {
    std::optional<KeyRepeat> repeat;
    if (AskX(repeat)) {
        return repeat;
    }
    return KeyRepeatAtRate(FallbackDelayMs, QtKeyRepeatRate());
}

} // namespace padanka

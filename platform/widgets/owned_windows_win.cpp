#include "platform/widgets/owned_windows.h"

#include <QWidget>
#include <windows.h>

namespace padanka {

// Windows itself keeps owned windows above their owner; Wine lets a click on
// the owner cover them. Qt's raise would activate the dialog: the owner, just
// clicked by the player, keeps the keyboard.
void RaiseWithoutActivating(QWidget& window) {
    SetWindowPos(reinterpret_cast<HWND>(window.winId()), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace padanka

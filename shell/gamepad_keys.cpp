#include "shell/gamepad_keys.h"

#include "shell/key_codes.h"

#include <QApplication>
#include <algorithm>

namespace padanka {

GamepadKeys::GamepadKeys(Program& program, GamepadInput& pads) : program_(program), pads_(pads) {
    pads_.SetActionHandler([this](PadAction action, bool pressed) {
        if (!pressed) {
            program_.Form1().GameKeyUp(VirtualKeyOf(action));
        } else if (GameHasThePlayer()) {
            program_.Form1().GameKeyDown(VirtualKeyOf(action));
        }
    });
}

GamepadKeys::~GamepadKeys() {
    pads_.SetActionHandler(nullptr);
}

// Any window of the program's other than the main window and the preview is
// a dialog, a message box or a menu; tool tips are none of them.
bool GamepadKeys::GameHasThePlayer() {
    const QWidget* mainWindow = &program_.Form1();
    const QWidget* preview = &program_.Form4();
    if (QApplication::activeWindow() != mainWindow ||
        QApplication::activePopupWidget() != nullptr ||
        QApplication::activeModalWidget() != nullptr) {
        return false;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.begin(), windows.end(), [&](const QWidget* window) {
        return window->isVisible() && window != mainWindow && window != preview &&
               window->windowType() != Qt::ToolTip;
    });
}

} // namespace padanka

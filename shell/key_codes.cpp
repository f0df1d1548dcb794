#include "shell/key_codes.h"

#include "flow/keys.h"

#include <Qt>

namespace padanka {

int VirtualKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_F3:
        return KeyF3;
    default:
        return 0;
    }
}

} // namespace padanka

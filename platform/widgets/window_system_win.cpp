#include "platform/widgets/window_system.h"

namespace padanka {

// Windows has one window system; a DISPLAY that Wine passes on names none of
// the program's.
void ChooseWindowSystem() {}

// Qt's plugin gives each window class the executable's icon resource IDI_ICON1.
bool WindowsCarryTheExecutablesIcon() {
    return true;
}

} // namespace padanka

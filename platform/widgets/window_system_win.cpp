#include "platform/widgets/window_system.h"

namespace padanka {

// Windows has one window system; a DISPLAY that Wine passes on names none of
// the program's.
void ChooseWindowSystem() {}

} // namespace padanka

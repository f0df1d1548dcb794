// Prints the main window's size and the centre of its options button, so the
// benchmark script finds the window and clicks "Volby" where the game puts it.
#include "layout/window_layout.h"

#include <cstdio>

int main() {
    using namespace padanka::layout;
    const auto centre = OptionsButton.center();
    std::printf("%d %d %d %d\n", Form.width(), Form.height(), centre.x(), centre.y());
}

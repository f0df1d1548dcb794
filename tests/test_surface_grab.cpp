#include "platform/widgets/picture_control.h"
#include "platform/widgets/surface.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

namespace padanka::test {
namespace {

// On Wayland the compositor moves a dragged window and the release of the
// button may never reach the game: the next press must still go where it is.
TEST(SurfaceGrab, AFreshPressGoesToTheControlUnderItEvenWithoutTheLastRelease) {
    Surface surface;
    surface.resize(100, 50);
    PictureControl left(surface, QRect(0, 0, 50, 50));
    PictureControl right(surface, QRect(50, 0, 50, 50));
    std::vector<std::string> pressed;
    left.OnPress = [&](const PointerEvent&) { pressed.push_back("left"); };
    right.OnPress = [&](const PointerEvent&) { pressed.push_back("right"); };

    SendMouse(surface, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(surface, QEvent::MouseButtonPress, {60, 10}, Qt::LeftButton, Qt::LeftButton);
    // A second button during a press stays with the control that has the grab.
    SendMouse(surface, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton,
              Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(pressed, (std::vector<std::string>{"left", "right", "right"}));
}

} // namespace
} // namespace padanka::test

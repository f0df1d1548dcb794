/*
 * Feeds button, axis and pad-removal calls into GamepadActions and checks the sequence of action
 * presses and releases that comes out through its callback. The fixture's callback appends each
 * one to received as text; tests clear that list between steps, while the controls they hold stay
 * held. Time is a ManualClock: starts lists the intervals it was started with, and Fire stands for
 * one interval running out. The last test needs no pad and checks only the limits put on a
 * repeat's rate and interval.
 */
#include "platform/input/desktop_key_repeat.h"
#include "platform/input/gamepad_actions.h"
#include "support/fakes.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace padanka::test {
namespace {

// The switch has no default label, so a compiler can warn when a PadAction is added without a name
// here. Pause leaves by break, which gives the function a return value on every path.
std::string NameOf(PadAction action) {
    switch (action) {
    case PadAction::Left:
        return "left";
    case PadAction::Right:
        return "right";
    case PadAction::Turn:
        return "turn";
    case PadAction::Down:
        return "down";
    case PadAction::Pause:
        break;
    }
    return "pause";
}

// The pads' actions as the game receives them: "left down", "left up" ...
class GamepadActionsTest : public ::testing::Test {
protected:
    // The callback writes to received, which is constructed after actions, so it may be called
    // only once the fixture is complete. Derived fixtures pass std::nullopt for a desktop without
    // key repeat.
    explicit GamepadActionsTest(std::optional<KeyRepeat> repeat = KeyRepeat{250, 40})
        : actions(clock, repeat, [this](PadAction action, bool pressed) {
              received.push_back(NameOf(action) + (pressed ? " down" : " up"));
          }) {}

    // Declared before actions because members are built in declaration order and the constructor
    // of actions is given this clock.
    ManualClock clock;
    GamepadActions actions;
    // A repeat arrives as another "down" with no "up" between, so a press and two repeats of Left
    // read "left down" three times.
    std::vector<std::string> received;
};

using Strings = std::vector<std::string>;

// Each row presses and then releases one control, and the clock is never fired, so no repeats mix
// in. The row with nullptr expects an empty list: pushing the stick up must not turn the piece,
// although the d-pad's up does.
TEST_F(GamepadActionsTest, EachControlPressesAndReleasesItsAction) {
    struct Case {
        const char* control;
        std::function<void(GamepadActions&, bool held)> use;
        const char* action; // nullptr: the control does nothing
    };
    // The inner lambda copies the button because it is stored in cases and runs long after the
    // outer call has returned.
    const auto button = [](PadButton button) {
        return [button](GamepadActions& actions, bool held) { actions.Button(1, button, held); };
    };
    const auto lean = [](PadAxis axis, int value) {
        return [axis, value](GamepadActions& actions, bool held) {
            // A stick has no release of its own; going back to 0 is its release.
            actions.Axis(1, axis, held ? value : 0);
        };
    };
    const std::vector<Case> cases{
        {"d-pad left", button(PadButton::DpadLeft), "left"},
        {"d-pad right", button(PadButton::DpadRight), "right"},
        {"d-pad up", button(PadButton::DpadUp), "turn"},
        {"d-pad down", button(PadButton::DpadDown), "down"},
        {"south button", button(PadButton::South), "turn"},
        {"start", button(PadButton::Start), "pause"},
        {"stick left", lean(PadAxis::LeftStickX, -32768), "left"},
        {"stick right", lean(PadAxis::LeftStickX, 32767), "right"},
        {"stick down", lean(PadAxis::LeftStickY, 32767), "down"},
        {"stick up", lean(PadAxis::LeftStickY, -32768), nullptr},
    };
    for (const Case& row : cases) {
        received.clear();
        row.use(actions, true);
        row.use(actions, false);
        const Strings expected = row.action == nullptr ? Strings{}
                                                       : Strings{std::string(row.action) + " down",
                                                                 std::string(row.action) + " up"};
        EXPECT_EQ(received, expected) << row.control;
    }
}

// The same press reported twice by pad 1 counts as one hold, since a single release undoes it.
// "left up" comes only when the last of the three holders, the d-pad of pad 2, lets go.
TEST_F(GamepadActionsTest, AnActionIsHeldWhileAnyControlOfAnyPadHoldsIt) {
    actions.Button(1, PadButton::DpadLeft, true);
    actions.Button(1, PadButton::DpadLeft, true);
    actions.Axis(1, PadAxis::LeftStickX, -30000);
    actions.Button(2, PadButton::DpadLeft, true);
    EXPECT_EQ(received, Strings{"left down"}) << "one hold, however many controls";
    actions.Button(1, PadButton::DpadLeft, false);
    actions.Axis(1, PadAxis::LeftStickX, 0);
    EXPECT_EQ(received, Strings{"left down"}) << "the second pad still holds it";
    actions.Button(2, PadButton::DpadLeft, false);
    EXPECT_EQ(received, (Strings{"left down", "left up"}));
}

// The stick presses at 16384, half of 32768, and lets go only when nearer the middle than 8192. In
// between it keeps its state: after 16384, the positions 9000, 16000 and 9000 add nothing, while
// 8191 releases. The gap keeps a stick trembling around one threshold from pressing again and
// again. A jump from 20000 to -20000 releases right before it presses left.
TEST_F(GamepadActionsTest, AStickPressesFromHalfWayAndReleasesOnlyNearTheMiddle) {
    struct Case {
        std::vector<int> positions;
        Strings expected;
    };
    const std::vector<Case> cases{
        {{16383}, {}},
        {{16384}, {"right down"}},
        {{16384, 9000, 16000, 9000}, {"right down"}},
        {{16384, 8191}, {"right down", "right up"}},
        {{20000, -20000}, {"right down", "right up", "left down"}},
        {{-16384, -8192, -8191}, {"left down", "left up"}},
    };
    for (const Case& row : cases) {
        received.clear();
        for (const int position : row.positions) {
            actions.Axis(1, PadAxis::LeftStickX, position);
        }
        EXPECT_EQ(received, row.expected) << ::testing::PrintToString(row.positions);
        // The pad's state outlives a row. Without centring the stick, a row that ends held would
        // swallow the next row's first press; the release this causes is cleared at the top of the
        // loop.
        actions.Axis(1, PadAxis::LeftStickX, 0);
    }
}

// The clock is started twice for three repeats: once with the delay, once with the interval after
// the first Fire, and from then on it runs by itself.
TEST_F(GamepadActionsTest, AHeldMoveRepeatsAtTheKeyboardsDelayAndRateUntilReleased) {
    actions.Button(1, PadButton::DpadRight, true);
    EXPECT_EQ(clock.starts, std::vector<unsigned>{250}) << "the first repeat waits the delay";
    clock.Fire();
    EXPECT_EQ(clock.starts, (std::vector<unsigned>{250, 40})) << "then one every interval";
    clock.Fire();
    clock.Fire();
    EXPECT_EQ(clock.starts, (std::vector<unsigned>{250, 40}));
    EXPECT_EQ(received, (Strings{"right down", "right down", "right down", "right down"}));
    actions.Button(1, PadButton::DpadRight, false);
    EXPECT_FALSE(clock.running);
    clock.Fire();
    EXPECT_EQ(received.back(), "right up");
    // One press, three repeats and one release; the Fire after the release adds nothing.
    EXPECT_EQ(received.size(), 5u);
}

// South and d-pad up share the turn action, so the second of them adds no entry while the first is
// held. All three stay held, yet the clock never starts.
TEST_F(GamepadActionsTest, TurnAndPauseActOncePerPress) {
    for (const PadButton button : {PadButton::South, PadButton::DpadUp, PadButton::Start}) {
        actions.Button(1, button, true);
    }
    EXPECT_FALSE(clock.running);
    EXPECT_EQ(received, (Strings{"turn down", "pause down"}));
}

// Only the newest held move repeats. Left takes over from Down with a fresh 250 ms delay; when
// Left is let go, Down is not pressed again at once but repeats after another full delay, which is
// why "down down" follows only the last Fire.
TEST_F(GamepadActionsTest, TheLastMovePressedRepeatsAndTheOneHeldBeforeResumesAfterIt) {
    actions.Button(1, PadButton::DpadDown, true);
    clock.Fire();
    actions.Button(1, PadButton::South, true);
    clock.Fire();
    EXPECT_EQ(received, (Strings{"down down", "down down", "turn down", "down down"}))
        << "a turn leaves the held move repeating";
    received.clear();
    actions.Axis(1, PadAxis::LeftStickX, -30000);
    EXPECT_EQ(clock.starts.back(), 250u);
    clock.Fire();
    clock.Fire();
    actions.Axis(1, PadAxis::LeftStickX, 0);
    EXPECT_EQ(clock.starts.back(), 250u) << "the held Down waits the delay again";
    clock.Fire();
    EXPECT_EQ(received, (Strings{"left down", "left down", "left down", "left up", "down down"}));
}

TEST_F(GamepadActionsTest, APadThatGoesAwayLetsGoOfEverythingItHeld) {
    actions.Button(1, PadButton::DpadDown, true);
    actions.Axis(1, PadAxis::LeftStickX, -30000);
    actions.Button(2, PadButton::DpadLeft, true);
    actions.Button(1, PadButton::Start, true);
    received.clear();
    actions.PadGone(1);
    // The order in which a vanished pad's actions are let go is left open, so the list is sorted
    // before comparing.
    std::sort(received.begin(), received.end());
    EXPECT_EQ(received, (Strings{"down up", "pause up"})) << "the other pad still holds left";
    received.clear();
    // Left was held by pad 1's stick and by pad 2's d-pad, so it goes on repeating until pad 2
    // leaves as well.
    clock.Fire();
    EXPECT_EQ(received, Strings{"left down"});
    actions.PadGone(2);
    EXPECT_FALSE(clock.running);
}

class GamepadActionsWithoutRepeatTest : public GamepadActionsTest {
protected:
    GamepadActionsWithoutRepeatTest() : GamepadActionsTest(std::nullopt) {}
};

TEST_F(GamepadActionsWithoutRepeatTest, AHeldMoveActsOnceWhenTheDesktopRepeatsNoKey) {
    actions.Button(1, PadButton::DpadLeft, true);
    EXPECT_FALSE(clock.running);
    clock.Fire();
    EXPECT_EQ(received, Strings{"left down"});
    // A repeat set later serves the next press. The list then holds 300 alone, which also shows
    // that the earlier press of Left never started the clock.
    actions.SetRepeat(KeyRepeat{300, 50});
    actions.Button(1, PadButton::DpadRight, true);
    EXPECT_EQ(clock.starts, std::vector<unsigned>{300});
}

// Whatever the desktop asks for, a held move repeats as a keyboard can: a rate
// of thousands a second or an interval of 0 ms would be a busy loop.
TEST(DesktopKeyRepeatBounds, AHeldMoveRepeatsNoFasterThanAKeyboardCan) {
    // The interval is 1000 ms divided by the rate, kept between 10 and 1000: a rate of 30 gives 33
    // and 2.5 gives 400, while 0.5 would give 2000 and is cut to 1000. Zero and negative rates,
    // which have no usable quotient, give 1000 too.
    const struct {
        double rate;
        unsigned intervalMs;
    } rates[] = {{30, 33},  {100, 10},  {1000, 10}, {5000, 10},
                 {0, 1000}, {-3, 1000}, {2.5, 400}, {0.5, 1000}};
    for (const auto& entry : rates) {
        const KeyRepeat repeat = KeyRepeatAtRate(500, entry.rate);
        EXPECT_EQ(repeat.IntervalMs, entry.intervalMs) << entry.rate << " a second";
        EXPECT_EQ(repeat.DelayMs, 500u);
    }
    // Pairs of the interval asked for and the one kept: 10 ms is the floor, and longer ones such
    // as 45 pass unchanged.
    const unsigned intervals[][2] = {{45, 45}, {10, 10}, {3, 10}, {0, 10}};
    for (const auto& [asked, kept] : intervals) {
        EXPECT_EQ(BoundedKeyRepeat(310, asked).IntervalMs, kept) << asked << " ms";
    }
}

} // namespace
} // namespace padanka::test

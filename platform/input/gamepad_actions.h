#pragma once

#include "platform/timer/fall_timer.h"

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace padanka {

// What a gamepad asks of the game: the moves of the arrow keys and the pause.
enum class PadAction { Left, Right, Turn, Down, Pause };

// The controls of the standard layout the game listens to.
enum class PadButton { DpadLeft, DpadRight, DpadUp, DpadDown, South, Start };
enum class PadAxis { LeftStickX, LeftStickY };

// The desktop's keyboard repeat: how long a key is held before it repeats, and
// the time between two repeats.
struct KeyRepeat {
    unsigned DelayMs;
    unsigned IntervalMs;
};

// Turns what the pads' controls do into presses and releases of the game's
// actions, as a keyboard turns held keys into key presses: a control that goes
// down presses its action, and the action is released once no control of any
// pad holds it. A held move (left, right, down) repeats at the keyboard's
// delay and rate; the most recently pressed of the held moves is the one that
// repeats, as with keys. A turn and the pause act once per press. A pad that
// goes away lets go of everything it held.
class GamepadActions {
public:
    // A press (also each repeat) or a release of an action.
    using Output = std::function<void(PadAction action, bool pressed)>;

    // How far a stick must lean (of 32767) to press its direction, and how far
    // back it must come to release it: the gap keeps a stick resting near the
    // mark from chattering.
    static constexpr int StickPressedFrom = 16384;
    static constexpr int StickReleasedBelow = 8192;

    // The repeat timer's countdowns come from clock; no repeat, when the
    // desktop has switched repeating off.
    GamepadActions(TimerClock& clock, std::optional<KeyRepeat> repeat, Output output);
    GamepadActions(const GamepadActions&) = delete;
    GamepadActions& operator=(const GamepadActions&) = delete;

    // The next countdown of the repeat takes the new delay or interval.
    void SetRepeat(std::optional<KeyRepeat> repeat) { repeat_ = repeat; }
    void Button(int pad, PadButton button, bool pressed);
    // A stick's position, -32768 (left, up) to 32767 (right, down).
    void Axis(int pad, PadAxis axis, int value);
    void PadGone(int pad);

private:
    // What holds an action: a button or a stick's lean, on one pad.
    enum class Control {
        DpadLeft,
        DpadRight,
        DpadUp,
        DpadDown,
        South,
        Start,
        StickLeft,
        StickRight,
        StickDown
    };
    using Hold = std::pair<int, Control>;

    static PadAction ActionOf(Control control);
    static bool Repeats(PadAction action);
    void Set(int pad, Control control, bool held);
    void Lean(int pad, Control control, int lean);
    bool Held(PadAction action) const;
    void Press(PadAction action);
    void Release(PadAction action);
    void StartRepeating();
    void Repeat();

    TimerClock& clock_;
    std::optional<KeyRepeat> repeat_;
    Output output_;
    std::set<Hold> holds_;
    // The held moves in the order they were pressed; the last one repeats.
    std::vector<PadAction> moves_;
    bool firstRepeatDue_ = false;
};

} // namespace padanka

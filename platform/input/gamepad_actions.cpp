/*
 * Button events and stick positions are reduced to holds, pairs of pad and control kept in holds_:
 * an action is pressed when its first hold appears and released when its last one goes. Button,
 * Axis and PadGone all end in Set, which decides this. Held moves also stand in moves_ in the
 * order of their presses, and the one clock, through Repeat, presses the last of them again.
 */
#include "platform/input/gamepad_actions.h"

#include <algorithm>

namespace padanka {

GamepadActions::GamepadActions(TimerClock& clock, std::optional<KeyRepeat> repeat, Output output)
    : clock_(clock), repeat_(repeat), output_(std::move(output)) {
    clock_.SetTimeoutHandler([this] { Repeat(); });
}

void GamepadActions::Button(int pad, PadButton button, bool pressed) {
    switch (button) {
    case PadButton::DpadLeft:
        return Set(pad, Control::DpadLeft, pressed);
    case PadButton::DpadRight:
        return Set(pad, Control::DpadRight, pressed);
    case PadButton::DpadUp:
        return Set(pad, Control::DpadUp, pressed);
    case PadButton::DpadDown:
        return Set(pad, Control::DpadDown, pressed);
    case PadButton::South:
        return Set(pad, Control::South, pressed);
    case PadButton::Start:
        return Set(pad, Control::Start, pressed);
    }
}

void GamepadActions::Axis(int pad, PadAxis axis, int value) {
    // A stick flicked across lets go of one side before it presses the other.
    if (axis == PadAxis::LeftStickX && value < 0) {
        Lean(pad, Control::StickRight, value);
        Lean(pad, Control::StickLeft, -value);
    } else if (axis == PadAxis::LeftStickX) {
        Lean(pad, Control::StickLeft, -value);
        Lean(pad, Control::StickRight, value);
    } else {
        Lean(pad, Control::StickDown, value);
    }
}

void GamepadActions::PadGone(int pad) {
    // Set erases from holds_, which would break a loop still running over it, so the pad's
    // controls are collected first.
    std::vector<Control> held;
    for (const auto& [holder, control] : holds_) {
        if (holder == pad) {
            held.push_back(control);
        }
    }
    for (const Control control : held) {
        Set(pad, control, false);
    }
}

PadAction GamepadActions::ActionOf(Control control) {
    switch (control) {
    case Control::DpadLeft:
    case Control::StickLeft:
        return PadAction::Left;
    case Control::DpadRight:
    case Control::StickRight:
        return PadAction::Right;
    case Control::DpadUp:
    case Control::South:
        return PadAction::Turn;
    case Control::DpadDown:
    case Control::StickDown:
        return PadAction::Down;
    case Control::Start:
        break;
    }
    return PadAction::Pause;
}

// A held Down repeats too: as with the key, its repeats bring the faster fall
// back after a landing has ended it.
bool GamepadActions::Repeats(PadAction action) {
    return action == PadAction::Left || action == PadAction::Right || action == PadAction::Down;
}

void GamepadActions::Set(int pad, Control control, bool held) {
    const PadAction action = ActionOf(control);
    if (held) {
        // Asked before the insert, which would make the answer always yes. With the D-pad's left
        // held, a stick leaning left adds a hold but no second press, and letting go of one of the
        // two releases nothing.
        const bool pressed = !Held(action);
        if (holds_.insert({pad, control}).second && pressed) {
            Press(action);
        }
    } else if (holds_.erase({pad, control}) != 0 && !Held(action)) {
        Release(action);
    }
}

void GamepadActions::Lean(int pad, Control control, int lean) {
    const bool held = holds_.contains({pad, control});
    // Between the marks nothing changes: a lean of 12000 keeps a held control held and a free one
    // free. A negative lean is below both marks and releases.
    if (!held && lean >= StickPressedFrom) {
        Set(pad, control, true);
    } else if (held && lean < StickReleasedBelow) {
        Set(pad, control, false);
    }
}

bool GamepadActions::Held(PadAction action) const {
    return std::any_of(holds_.begin(), holds_.end(),
                       [action](const Hold& hold) { return ActionOf(hold.second) == action; });
}

void GamepadActions::Press(PadAction action) {
    if (Repeats(action)) {
        moves_.push_back(action);
        StartRepeating();
    }
    output_(action, true);
}

// When the repeating move is let go, the move held before it repeats again,
// after the delay, as if pressed anew.
void GamepadActions::Release(PadAction action) {
    if (Repeats(action)) {
        // moves_ cannot be empty here, as Press put the action in. With Left and then Right held,
        // letting go of Right gives Left a new delay, while letting go of Left leaves Right's
        // countdown alone.
        const bool wasRepeating = moves_.back() == action;
        std::erase(moves_, action);
        if (moves_.empty()) {
            clock_.Stop();
        } else if (wasRepeating) {
            StartRepeating();
        }
    }
    output_(action, false);
}

void GamepadActions::StartRepeating() {
    if (!repeat_) {
        clock_.Stop();
        return;
    }
    firstRepeatDue_ = true;
    clock_.Start(repeat_->DelayMs);
}

void GamepadActions::Repeat() {
    if (moves_.empty() || !repeat_) {
        clock_.Stop();
        return;
    }
    // With a delay of 500 ms and an interval of 30, the repeats come 500, 530 and 560 ms after the
    // press: the clock is restarted once and then has to keep firing by itself.
    if (firstRepeatDue_) {
        firstRepeatDue_ = false;
        clock_.Start(repeat_->IntervalMs);
    }
    output_(moves_.back(), true);
}

} // namespace padanka

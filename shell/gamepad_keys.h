#pragma once

#include "platform/input/gamepad_input.h"
#include "shell/program.h"

namespace padanka {

// The gamepads play through the main window's key handlers, as the keys do,
// so every rule of the keys holds for them too. A pad's press counts only
// while the keys would reach the game: its window is the active one and no
// dialog, message or menu is open (the pad never works one). A release always
// counts, so a hold never outlives its button.
class GamepadKeys {
public:
    GamepadKeys(Program& program, GamepadInput& pads);
    ~GamepadKeys();
    GamepadKeys(const GamepadKeys&) = delete;
    GamepadKeys& operator=(const GamepadKeys&) = delete;

private:
    bool GameHasThePlayer();

    Program& program_;
    GamepadInput& pads_;
};

} // namespace padanka

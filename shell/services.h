#pragma once

#include <filesystem>

namespace padanka {

class RandomSource;
class SoundPlayer;
class TimerClock;
class UserDialogs;

// What the windows take from outside: the real devices in the game, stand-ins
// in tests (a scripted random source, a recording sound device, answered
// dialogs and a fall-timer clock fired by hand).
struct ShellServices {
    std::filesystem::path ProgramDir;
    // Where the player's own files go when the program folder cannot be written.
    std::filesystem::path UserDataDir;
    RandomSource& Random;
    SoundPlayer& Player;
    UserDialogs& Dialogs;
    TimerClock& Clock;
};

} // namespace padanka

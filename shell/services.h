#pragma once

#include "shell/skin.h"

#include <filesystem>

namespace padanka {

class RandomSource;
class SoundPlayer;
class TimerClock;
class UserDialogs;

// What happens once the main window has closed: the game's event loop ends;
// a test's windows outlive it.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void MainWindowClosed() = 0;
};

// What the windows take from outside: the real devices in the game, stand-ins
// in tests (a scripted random source, a recording sound device, answered
// dialogs, a fall-timer clock fired by hand and an end that is only counted).
struct ShellServices {
    std::filesystem::path ProgramDir;
    // Where the player's own files go when the program folder cannot be written.
    std::filesystem::path UserDataDir;
    RandomSource& Random;
    SoundPlayer& Player;
    UserDialogs& Dialogs;
    TimerClock& Clock;
    ProgramEnd& End;
    // An installed game keeps the player's files in the player's folders,
    // whoever plays, root too.
    bool InstalledGame = false;
    // How the start opens its skin: the game hands over the one it opened ahead.
    SkinOpener OpenStartSkin = Skin::Open;
};

} // namespace padanka

#pragma once

#include <optional>

namespace padanka {

// The options a player or a skin maker can give: --help, --version and
// --check-skin FOLDER, answered in the terminal without opening a window.
// Answers the exit code when the arguments ask for one of them, 2 with a
// message when they hold an unknown option or an argument, and nothing when
// the game is to start as usual (Qt's own options are then left to Qt).
std::optional<int> RunCommandLine(int argc, char** argv);

} // namespace padanka

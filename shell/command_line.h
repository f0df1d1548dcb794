#pragma once

#include <optional>

namespace padanka {

// The options a player or a skin maker can give: --help, --version and
// --check-skin FOLDER, answered in the terminal without opening a window.
// Answers the exit code when the arguments ask for one of them, and nothing
// when the game is to start as usual (the arguments are then left to Qt).
std::optional<int> RunCommandLine(int argc, char** argv);

} // namespace padanka

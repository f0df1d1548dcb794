#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

namespace padanka {

// What the command line asks of the program. The options a player or a skin
// maker can give (--help, --version, --check-skin FOLDER) are answered without
// opening a window; one saved-game file starts the game with that game open.
struct CommandLineAnswer {
    // Set when the program ends at once with this code: 0 or 1 for an answered
    // option, 2 for a refused command line. Unset, the game starts.
    std::optional<int> ExitCode;
    std::string Text; // what to tell the player, in Czech; empty for nothing
    bool Refused = false;
    std::filesystem::path SavedGame; // the file to open once started; empty for none
};

// The answer to the arguments (the program's name first; Qt's own options are
// left to Qt, also beside the game's).
CommandLineAnswer AnswerCommandLine(const QStringList& arguments);

// Reads the program's arguments and tells the player the answer: on the
// console where there is one, else in a box.
CommandLineAnswer RunCommandLine(int argc, char** argv);

} // namespace padanka

#pragma once

#include <filesystem>
#include <vector>

namespace padanka {

// The two places the game keeps files: its program folder, and the player's
// own data folder for what the player cannot or must not write beside the
// program (an installed game, whose program folder belongs to the system).
// This is the one place that decides between them.
class PlayerFolders {
public:
    PlayerFolders(std::filesystem::path programDir, std::filesystem::path userDataDir,
                  bool installed);

    const std::filesystem::path& ProgramDir() const { return programDir_; }
    const std::filesystem::path& UserDataDir() const { return userDataDir_; }

    // Whether the player's files go into the program folder: only for a game
    // unpacked into a folder of its own that the running user could write when
    // the folders were made at start-up. Never for an installed game, whoever
    // plays it (root could write there, and the package's files would change).
    // Asked once, so the high-score table stays in one place for the whole
    // run even when the folder's permissions change.
    bool ProgramDirWritable() const { return programDirWritable_; }

    // Where the file dialogs start: the program folder where the player's
    // files go there, else the player's documents folder.
    std::filesystem::path OwnFilesDir() const;

    // The folders whose subfolders are skins, the player's own first: a skin
    // in an earlier folder hides one of the same name in a later one.
    std::vector<std::filesystem::path> SkinFolders() const;

private:
    std::filesystem::path programDir_;
    std::filesystem::path userDataDir_;
    bool programDirWritable_;
};

// The per-user data folder of the running program:
// $XDG_DATA_HOME/Padanka 2000/, by default ~/.local/share/Padanka 2000/.
std::filesystem::path UserDataFolder();

// A relative XDG_DATA_HOME or XDG_CONFIG_HOME is ignored, as the desktop's rules
// say: unset before anything reads it, so the settings and the player's files
// never depend on the folder the game was started from.
void IgnoreRelativeDesktopFolders();

} // namespace padanka

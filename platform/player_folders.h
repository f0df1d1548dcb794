#pragma once

#include <filesystem>
#include <vector>

namespace padanka {

// The two places the game keeps files: its program folder, and the player's
// own data folder for what the player cannot write beside the program (an
// installed game, whose program folder belongs to root). This is the one
// place that decides between them.
class PlayerFolders {
public:
    PlayerFolders(std::filesystem::path programDir, std::filesystem::path userDataDir);

    const std::filesystem::path& ProgramDir() const { return programDir_; }
    const std::filesystem::path& UserDataDir() const { return userDataDir_; }

    // Whether the running user may create files in the program folder; a
    // portable game unpacked anywhere writable answers yes.
    bool ProgramDirWritable() const;

    // Where the player's own files go and where the file dialogs start; the
    // player's data folder is created when it is not there yet.
    std::filesystem::path OwnFilesDir() const;

    // The folders whose subfolders are skins, the player's own first: a skin
    // in an earlier folder hides one of the same name in a later one.
    std::vector<std::filesystem::path> SkinFolders() const;

private:
    std::filesystem::path programDir_;
    std::filesystem::path userDataDir_;
};

// The per-user data folder of the running program:
// $XDG_DATA_HOME/Padanka 2000/, by default ~/.local/share/Padanka 2000/.
std::filesystem::path UserDataFolder();

} // namespace padanka

#pragma once

#include <filesystem>

namespace padanka {

// Where the game's skins, sounds and shipped table lie, and whether the game
// runs installed.
struct ProgramLocation {
    std::filesystem::path Folder;
    // An installed game's files belong to the system, not to whoever plays.
    bool Installed = false;
};

// An installed game keeps its executable and its data apart (/usr/games and
// /usr/share/games/padanka2000): its data folder lies at installedData from the
// executable's folder. Anywhere else (the build tree, a folder unpacked
// anywhere, a Windows installation) the data lies beside the executable, and
// that folder is the program folder, as it always was; it is installed when
// the game's installer put it there.
ProgramLocation LocateProgramFolder(const std::filesystem::path& executableDir,
                                    const std::filesystem::path& installedData);

} // namespace padanka

#pragma once

#include "platform/files/player_folders.h"

#include <filesystem>

namespace padanka {

// The high-score file every read and write uses. A writable program folder
// keeps its own "Top10.sco" as it always has. Otherwise the table is the
// player's copy in the per-user data folder, made from the shipped table the
// first time it is needed. Throws PlatformError naming the file or folder when
// that copy cannot be made.
std::filesystem::path TopTableFile(const PlayerFolders& folders);

} // namespace padanka

#pragma once

#include <filesystem>

namespace padanka {

// The folder the system keeps the player's own documents in, where the file
// dialogs of an installed game start.
std::filesystem::path PlayersDocumentsFolder();

} // namespace padanka

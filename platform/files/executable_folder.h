#pragma once

#include <filesystem>

namespace padanka {

// The folder of the running executable, as the system reports it, without
// Qt's application object: known from the first line of main. Empty when the
// system cannot tell.
std::filesystem::path ExecutableFolder();

} // namespace padanka

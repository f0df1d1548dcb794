#include "platform/files/entry_name.h"

namespace padanka {

// Names here are found only as spelled.
std::filesystem::path AsSpelledInItsFolder(const std::filesystem::path& existing) {
    return existing;
}

} // namespace padanka

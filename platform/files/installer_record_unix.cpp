#include "platform/files/installer_record.h"

namespace padanka {

// Installations here are told by their layout alone (program_folder_location.h).
bool InstalledHereByInstaller(const std::filesystem::path&) {
    return false;
}

} // namespace padanka

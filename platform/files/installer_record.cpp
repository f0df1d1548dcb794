#include "platform/files/installer_record.h"

namespace padanka {

// Where no installer keeps a record, an installation is told by its layout
// alone (program_folder_location.h).
bool InstalledHereByInstaller(const std::filesystem::path&) {
    return false;
}

} // namespace padanka

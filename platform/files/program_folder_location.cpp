/*
 * Takes an existing installedData folder as the sign of an installed game, and otherwise asks the
 * installer's record.
 */
#include "platform/files/program_folder_location.h"

#include "platform/files/installer_record.h"

#include <system_error>

namespace padanka {

ProgramLocation LocateProgramFolder(const std::filesystem::path& executableDir,
                                    const std::filesystem::path& installedData) {
    // Worked out on the text alone: /usr/games with ../share/games/padanka2000 gives
    // /usr/share/games/padanka2000.
    const std::filesystem::path data = (executableDir / installedData).lexically_normal();
    std::error_code error;
    if (std::filesystem::is_directory(data, error)) {
        return {data, true};
    }
    return {executableDir, InstalledHereByInstaller(executableDir)};
}

} // namespace padanka

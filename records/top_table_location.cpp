#include "records/top_table_location.h"

#include "platform/czech_reason.h"
#include "platform/error.h"
#include "platform/record_file.h"
#include "records/top_table.h"

#include <system_error>

namespace padanka {

std::filesystem::path TopTableFile(const PlayerFolders& folders) {
    if (folders.ProgramDirWritable()) {
        return TopTablePath(folders.ProgramDir());
    }
    const std::filesystem::path own = TopTablePath(folders.UserDataDir());
    std::error_code error;
    if (std::filesystem::exists(own, error)) {
        return own;
    }
    std::filesystem::create_directories(folders.UserDataDir(), error);
    if (error) {
        throw PlatformError("Nelze vytvořit složku", folders.UserDataDir(),
                            CzechReason(error.value()));
    }
    // The whole shipped file, bytes after the ten records too, as an
    // insertion in the program folder would have kept them.
    WriteFileAtomically(own,
                        ReadWholeFile(TopTablePath(folders.ProgramDir()), LargestTopTableFile));
    return own;
}

} // namespace padanka

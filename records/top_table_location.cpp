#include "records/top_table_location.h"

#include "platform/files/record_file.h"
#include "platform/system/czech_reason.h"
#include "platform/system/error.h"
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
    // A damaged shipped table is reported rather than copied, so the player's
    // table is fine once the installation is put right. The copy is the whole
    // file, bytes after the ten records too, as an insertion keeps them.
    const std::filesystem::path shipped = TopTablePath(folders.ProgramDir());
    ReadTopTable(shipped);
    WriteFileAtomically(own, ReadWholeFile(shipped, LargestTopTableFile));
    return own;
}

} // namespace padanka

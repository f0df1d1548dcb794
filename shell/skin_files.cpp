/*
 * Checks a skin by decoding its pictures in turn and discarding them; the first failure ends the
 * check.
 */
#include "shell/skin_files.h"

#include "layout/program_folder.h"
#include "platform/bitmap.h"
#include "platform/file_names.h"

namespace padanka {

void CheckSkinFolder(const std::filesystem::path& skinDir) {
    for (std::string_view name : files::SkinPictures) {
        LoadBitmap(FindNoCase(skinDir, name));
    }
}

} // namespace padanka

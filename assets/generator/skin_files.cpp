/*
 * Writes the pictures of one skin as bitmap files into a folder, which it creates if needed, and
 * stops at the first picture that fails.
 */
#include "skin_files.h"

#include "file_name.h"
#include "image_files.h"
#include "layout/program_folder.h"

#include <QDir>

bool saveSkin(const SkinImages& skin, const QString& folder) {
    if (!QDir().mkpath(folder)) {
        return false;
    }
    const QDir dir(folder);
    namespace files = padanka::files;
    bool saved = saveBmp(skin.form, dir.filePath(fileName(files::Background))) &&
                 saveBmp(skin.options, dir.filePath(fileName(files::OptionsButton))) &&
                 saveBmp(skin.preview, dir.filePath(fileName(files::PreviewBackground))) &&
                 saveBmp(skin.cube, dir.filePath(fileName(files::Cube)));
    // The loop also tests `saved`, so an earlier failure skips the digits; files already written
    // stay in the folder.
    for (int digit = 0; digit < 10 && saved; ++digit) {
        saved = saveBmp(skin.digits[digit], dir.filePath(fileName(files::DigitPictures[digit])));
    }
    return saved;
}

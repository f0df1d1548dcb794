#include "skin_files.h"

#include "image_files.h"

#include <QDir>

bool saveSkin(const SkinImages& skin, const QString& folder) {
    if (!QDir().mkpath(folder)) {
        return false;
    }
    const QDir dir(folder);
    bool saved = saveBmp(skin.form, dir.filePath("Form.bmp")) &&
                 saveBmp(skin.options, dir.filePath("Options.bmp")) &&
                 saveBmp(skin.preview, dir.filePath("Prev.bmp")) &&
                 saveBmp(skin.cube, dir.filePath("Cube.bmp"));
    for (int digit = 0; digit < 10 && saved; ++digit) {
        saved = saveBmp(skin.digits[digit], dir.filePath(QString("%1.bmp").arg(digit)));
    }
    return saved;
}

// Draws every picture, sound and data file the game ships with into one program folder.

#include "about_picture.h"
#include "file_name.h"
#include "image_files.h"
#include "klasik_skin.h"
#include "layout/program_folder.h"
#include "saved_game_icon.h"
#include "skin_files.h"
#include "sounds.h"
#include "space_skin.h"
#include "top10.h"
#include "window_icon.h"

#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The desktop's icons, one file a size, named by the size ("48x48.png"), the
// saved-game file's icons alike ("saved-game-48x48.png"), and the Windows
// build's icon file with every size up to 256 pixels.
bool saveIcons(const QDir& folder, const std::vector<int>& sizes) {
    if (!QDir().mkpath(folder.path())) {
        return false;
    }
    std::vector<QImage> windowsSizes;
    for (int size : sizes) {
        const QImage icon = paintWindowIcon(size);
        if (!savePng(icon, folder.filePath(QStringLiteral("%1x%1.png").arg(size)))) {
            return false;
        }
        if (!savePng(paintSavedGameIcon(size),
                     folder.filePath(QStringLiteral("saved-game-%1x%1.png").arg(size)))) {
            return false;
        }
        if (size <= 256) {
            windowsSizes.push_back(icon);
        }
    }
    return saveIco(windowsSizes, folder.filePath(QStringLiteral("padanka2000.ico")));
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    // The icon sizes come from the build, which installs what is drawn.
    std::vector<int> iconSizes;
    for (int arg = 3; arg < argc; ++arg) {
        iconSizes.push_back(std::atoi(argv[arg]));
    }
    if (argc < 4 || std::ranges::any_of(iconSizes, [](int size) { return size <= 0; })) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER ICON_FOLDER ICON_SIZE...\n", argv[0]);
        return 2;
    }
    namespace files = padanka::files;
    const QDir program(QString::fromLocal8Bit(argv[1]));
    const QDir skins(program.filePath(fileName(files::SkinsFolder)));
    const QDir icons(QString::fromLocal8Bit(argv[2]));
    const bool saved =
        QDir().mkpath(program.path()) &&
        saveSkin(paintSpaceSkin(), skins.filePath(fileName(files::DefaultSkin))) &&
        saveSkin(paintKlasikSkin(), skins.filePath("Klasik")) && saveSounds(program.path()) &&
        saveBmp(paintAboutPicture(), program.filePath(fileName(files::AboutPicture))) &&
        savePng(paintWindowIcon(32), program.filePath(fileName(files::WindowIcon))) &&
        saveTop10(program.filePath(fileName(files::TopTable))) && saveIcons(icons, iconSizes);
    if (!saved) {
        std::fprintf(stderr, "could not write the assets into %s and %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}

// Draws every picture, sound and data file the game ships with into one program folder.

#include "about_picture.h"
#include "file_name.h"
#include "image_files.h"
#include "klasik_skin.h"
#include "layout/program_folder.h"
#include "skin_files.h"
#include "sounds.h"
#include "space_skin.h"
#include "top10.h"
#include "window_icon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    namespace files = padanka::files;
    const QDir program(QString::fromLocal8Bit(argv[1]));
    const QDir skins(program.filePath(fileName(files::SkinsFolder)));
    const bool saved =
        QDir().mkpath(program.path()) &&
        saveSkin(paintSpaceSkin(), skins.filePath(fileName(files::DefaultSkin))) &&
        saveSkin(paintKlasikSkin(), skins.filePath("Klasik")) && saveSounds(program.path()) &&
        saveBmp(paintAboutPicture(), program.filePath(fileName(files::AboutPicture))) &&
        savePng(paintWindowIcon(), program.filePath(fileName(files::WindowIcon))) &&
        saveTop10(program.filePath(fileName(files::TopTable)));
    if (!saved) {
        std::fprintf(stderr, "could not write the assets into %s\n", argv[1]);
        return 1;
    }
    return 0;
}

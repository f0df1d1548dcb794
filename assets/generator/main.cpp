// Draws every picture, sound and data file the game ships with into one program folder.

#include "about_picture.h"
#include "image_files.h"
#include "klasik_skin.h"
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
    const QDir program(QString::fromLocal8Bit(argv[1]));
    const bool saved = QDir().mkpath(program.path()) &&
                       saveSkin(paintSpaceSkin(), program.filePath("skins/SpacePadanka 2001")) &&
                       saveSkin(paintKlasikSkin(), program.filePath("skins/Klasik")) &&
                       saveSounds(program.path()) &&
                       saveBmp(paintAboutPicture(), program.filePath("About.bmp")) &&
                       savePng(paintWindowIcon(), program.filePath("Padanka.png")) &&
                       saveTop10(program.filePath("Top10.sco"));
    if (!saved) {
        std::fprintf(stderr, "could not write the assets into %s\n", argv[1]);
        return 1;
    }
    return 0;
}

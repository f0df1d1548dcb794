/*
 * Settles once, in the constructor, whether the player's files go beside the program, and derives
 * the dialogs' starting folder and the skin search order from that one answer.
 * IgnoreRelativeDesktopFolders changes the process environment, so it has to run before
 * UserDataFolder is asked.
 */
#include "platform/files/player_folders.h"

#include "layout/program_folder.h"
#include "platform/files/documents_folder.h"
#include "platform/files/file_names.h"
#include "platform/files/folder_access.h"
#include "platform/system/path_text.h"

#include <QDir>
#include <QStandardPaths>

namespace padanka {

// Members are initialised in the order the class declares them, so programDir_ is already set when
// the check reads it.
PlayerFolders::PlayerFolders(std::filesystem::path programDir, std::filesystem::path userDataDir,
                             bool installed)
    : programDir_(AsFolder(programDir)), userDataDir_(AsFolder(userDataDir)),
      programDirWritable_(!installed && CanCreateFilesIn(programDir_)) {}

std::filesystem::path PlayerFolders::OwnFilesDir() const {
    if (ProgramDirWritable()) {
        return programDir_;
    }
    return AsFolder(PlayersDocumentsFolder());
}

std::vector<std::filesystem::path> PlayerFolders::SkinFolders() const {
    std::vector<std::filesystem::path> folders;
    if (!ProgramDirWritable()) {
        folders.push_back(AsFolder(FindNoCase(userDataDir_, files::SkinsFolder)));
    }
    folders.push_back(AsFolder(FindNoCase(programDir_, files::SkinsFolder)));
    return folders;
}

// The application name set in main ("Padanka 2000") names the folder; no
// organisation is set, so no further level is added.
std::filesystem::path UserDataFolder() {
    return TextPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void IgnoreRelativeDesktopFolders() {
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
        const QString folder = qEnvironmentVariable(name);
        // An unset or empty variable is left alone; "data" is removed, while "/home/data" stays.
        if (!folder.isEmpty() && QDir::isRelativePath(folder)) {
            qunsetenv(name);
        }
    }
}

} // namespace padanka

// Where an installed game's file dialogs start on Windows.
#include "platform/files/documents_folder.h"
#include "platform/files/file_names.h"
#include "platform/files/player_folders.h"
#include "platform/system/path_text.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QSettings>
#include <gtest/gtest.h>

// windows.h first: the shell headers build on it.
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace padanka::test {
namespace {

namespace fs = std::filesystem;

// The shell allocates the string behind found, so it is copied into an fs::path first and then
// released with CoTaskMemFree, which accepts null. A failed lookup is recorded as a failed
// expectation and gives an empty path.
fs::path KnownDocuments() {
    wchar_t* found = nullptr;
    EXPECT_EQ(::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &found), S_OK);
    const fs::path folder = found != nullptr ? fs::path(found) : fs::path();
    ::CoTaskMemFree(found);
    return folder;
}

TEST(DocumentsFolder, AnInstalledGamesDialogsStartInThePlayersDocuments) {
    TempFolder program;
    const PlayerFolders installed(program.Path(), program.Path() / "data", true);
    EXPECT_EQ(installed.OwnFilesDir(), AsFolder(KnownDocuments()));
    EXPECT_NE(installed.OwnFilesDir(), AsFolder(TextPath(QDir::homePath())))
        << "not among AppData, Contacts and Links";
}

// As OneDrive or the player moves it: the shell keeps the new place.
TEST(DocumentsFolder, ADocumentsFolderMovedElsewhereIsFollowed) {
    const QString shellFolders =
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                       "User Shell Folders");
    QSettings folders(shellFolders, QSettings::NativeFormat);
    // Read before the overwrite below. An invalid QVariant means the value did not exist, and then
    // the end of the test removes it instead of writing something back.
    const QVariant before = folders.value(QStringLiteral("Personal"));
    TempFolder moved;
    const fs::path documents = moved.Path() / "OneDrive" / "Dokumenty";
    fs::create_directories(documents);
    folders.setValue(QStringLiteral("Personal"), QDir::toNativeSeparators(PathText(documents)));
    // QSettings may hold a change back for a while; sync writes it out before the folder is looked
    // up.
    folders.sync();

    // A failed EXPECT does not leave the test, so the restore below still runs. An ASSERT would
    // return here and leave the user's setting pointing into a temporary folder.
    EXPECT_EQ(AsFolder(PlayersDocumentsFolder()), AsFolder(documents));

    if (before.isValid()) {
        folders.setValue(QStringLiteral("Personal"), before);
    } else {
        folders.remove(QStringLiteral("Personal"));
    }
    folders.sync();
}

} // namespace
} // namespace padanka::test

#include "platform/files/executable_folder.h"
#include "platform/files/program_folder_location.h"
#include "platform/system/path_text.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace padanka::test {
namespace {

namespace fs = std::filesystem;

// An installed game keeps its executable in PREFIX/games and its data in
// PREFIX/share/games/padanka2000; a built or unpacked game keeps both in one
// folder. The program folder is the data's folder either way.
TEST(ProgramFolderLocation, IsTheInstalledDataFolderWhereItIsAndElseTheExecutablesFolder) {
    const fs::path installedData = "../share/games/padanka2000";
    const struct {
        const char* what;
        std::vector<fs::path> folders;
        std::vector<fs::path> files;
        fs::path executableDir;
        fs::path programDir;
        bool installed;
    } cases[] = {
        {"installed",
         {"usr/games", "usr/share/games/padanka2000/skins"},
         {},
         "usr/games",
         "usr/share/games/padanka2000",
         true},
        {"built", {"build/Padanka2000/skins"}, {}, "build/Padanka2000", "build/Padanka2000", false},
        {"unpacked beside other games' data",
         {"hry/Padanka2000/skins", "hry/share/games/jina"},
         {},
         "hry/Padanka2000",
         "hry/Padanka2000",
         false},
        {"a file where the data folder would be",
         {"usr/games", "usr/share/games"},
         {"usr/share/games/padanka2000"},
         "usr/games",
         "usr/games",
         false},
    };
    for (const auto& entry : cases) {
        TempFolder root;
        for (const fs::path& folder : entry.folders) {
            fs::create_directories(root.Path() / folder);
        }
        for (const fs::path& file : entry.files) {
            std::ofstream(root.Path() / file) << "no folder";
        }
        const ProgramLocation location =
            LocateProgramFolder(root.Path() / entry.executableDir, installedData);
        EXPECT_EQ(location.Folder, root.Path() / entry.programDir) << entry.what;
        EXPECT_EQ(location.Installed, entry.installed) << entry.what;
    }
}

// Known before Qt's application object exists, and the folder Qt then reports.
TEST(ExecutableFolder, IsTheFolderQtReportsForThisProgram) {
    EXPECT_FALSE(ExecutableFolder().empty());
    EXPECT_EQ(ExecutableFolder(), TextPath(QCoreApplication::applicationDirPath()));
}

} // namespace
} // namespace padanka::test

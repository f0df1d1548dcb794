/*
 * Checks that record files are saved through a temporary file that leaves no trace, that names are
 * looked up without regard to case, and that failures are told in Czech. Tests that touch the disk
 * work in a TempFolder of their own, and where leftovers matter they compare its whole list of
 * entries, so an unexpected file fails them too. A temporary is named by a dot, the target's name,
 * a dot, six letters or digits and ".tmp"; the cleaning after a save and the lookup both rely on
 * that shape.
 */
#include "platform/files/file_names.h"
#include "platform/files/record_file.h"
#include "platform/files/save_temporary.h"
#include "platform/system/error.h"
#include "platform/system/path_text.h"
#include "support/byte_files.h"
#include "support/temp_folder.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace padanka::test {
namespace {

TEST(RecordFiles, SavingRemovesLeftoversOfInterruptedSavesOfThatFileOnly) {
    TempFolder folder;
    const std::set<std::string> leftovers = {".hra.pds.Ab3dE9.tmp", ".hra.pds.zzzzzz.tmp"};
    // Each name misses the pattern in one way: a different ending, no random part, seven
    // characters instead of six, another file's name, a character that is no letter or digit, and
    // text after ".tmp".
    const std::set<std::string> others = {"hra.pds.backup",       ".hra.pds.tmp",
                                          ".hra.pds.Ab3dE9x.tmp", ".jina.pds.Ab3dE9.tmp",
                                          ".hra.pds.Ab-dE9.tmp",  ".hra.pds.Ab3dE9.tmp.old"};
    for (const auto& names : {leftovers, others}) {
        for (const std::string& name : names) {
            WriteBytes(folder.Path() / name, Bytes(5, 9));
        }
    }

    WriteFileAtomically(folder.Path() / "hra.pds", Bytes(4, 3));

    // The set holds no temporary of the save itself, so that one has to be gone as well.
    std::set<std::string> expected = others;
    expected.insert("hra.pds");
    EXPECT_EQ(Entries(folder.Path()), expected);
}

TEST(RecordFiles, TemporaryFilesAreNeverListedOrLookedUpByTheGame) {
    TempFolder folder;
    for (const std::string name : {"hra.pds", "Top10.sco", "HRA.PDS"}) {
        SCOPED_TRACE(name);
        const std::string temporary =
            PathUtf8(NewSaveTemporaryPath(folder.Path() / name).filename());
        EXPECT_TRUE(IsSaveTemporaryOf(temporary, name)) << temporary;
        EXPECT_TRUE(temporary.starts_with(".")) << "hidden in file dialogs";
        // The target's ".pds" stands inside the temporary's name, but the name ends in ".tmp", so
        // the dialogs' filter passes it over.
        EXPECT_FALSE(QDir::match(QStringLiteral("*.pds"), QString::fromStdString(temporary)));
        // The file is really made, so that the lookup after the loop has a wrong candidate to pass
        // over.
        WriteBytes(folder.Path() / temporary, Bytes(1, 0));
    }
    // No real Top10.sco exists here, so the right answer is the asked name, unchanged.
    EXPECT_EQ(FindNoCase(folder.Path(), "Top10.sco"), folder.Path() / "Top10.sco")
        << "the high-score lookup never finds a temporary file";
}

TEST(RecordFiles, ALookupAnswersTheNameAsTheFolderSpellsIt) {
    TempFolder folder;
    for (const char* name : {"PREV.BMP", "form.bmp", "Top10.sco"}) {
        WriteBytes(folder.Path() / name, Bytes(1, 0));
    }
    // A name found in another case comes back in the folder's spelling; Cube.bmp has no file and
    // comes back as it was asked.
    const struct {
        const char* asked;
        const char* spelled;
    } lookups[] = {
        {"Prev.bmp", "PREV.BMP"},   {"FORM.BMP", "form.bmp"}, {"Top10.sco", "Top10.sco"},
        {"top10.SCO", "Top10.sco"}, {"Cube.bmp", "Cube.bmp"},
    };
    for (const auto& lookup : lookups) {
        SCOPED_TRACE(lookup.asked);
        EXPECT_EQ(PathUtf8(FindNoCase(folder.Path(), lookup.asked).filename()), lookup.spelled);
    }
}

TEST(RecordFiles, FoldersDifferingOnlyInCaseAreOne) {
    // Case has to be folded beyond ASCII, so ý equals Ý, but the accent still counts: Modrý is not
    // Modry. A slash at the end makes no difference.
    const std::filesystem::path blue = Utf8Path("/hry/Skins/Modrý");
    EXPECT_TRUE(SameFolder(blue, Utf8Path("/HRY/skins/MODRÝ/")));
    EXPECT_FALSE(SameFolder(blue, Utf8Path("/hry/Skins/Modry")));
    EXPECT_FALSE(SameFolder(blue, Utf8Path("/hry/Skins/Modrý 2")));
}

TEST(RecordFiles, FailuresNameTheFileAndGiveTheReasonInCzech) {
    TempFolder folder;
    // The folder "chybi" is never made, so one path serves both the failing save and the failing
    // read.
    const auto missingFolder = folder.Path() / "chybi" / "hra.pds";
    const auto directory = folder.Path() / "slozka.pds";
    std::filesystem::create_directory(directory);
    const struct {
        const char* name;
        // Held as a function so that the exception is thrown inside the try block below, not while
        // the table is built.
        std::function<void()> step;
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {"save into a missing folder", [&] { WriteFileAtomically(missingFolder, Bytes(1, 0)); },
         missingFolder, "soubor neexistuje"},
        {"read a missing file", [&] { ReadFileStart(missingFolder, 1); }, missingFolder,
         "soubor neexistuje"},
        {"read a folder", [&] { ReadFileStart(directory, 1); }, directory,
         "je to složka, ne soubor"},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.name);
        try {
            failure.step();
            ADD_FAILURE() << "no failure";
        } catch (const PlatformError& error) {
            // The error has to name the file the caller asked for, not the temporary used in
            // saving it.
            EXPECT_EQ(error.File(), failure.file);
            EXPECT_NE(std::string(error.what()).find(failure.reason), std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"slozka.pds"}))
        << "a failed save leaves no temporary file";
}

} // namespace
} // namespace padanka::test

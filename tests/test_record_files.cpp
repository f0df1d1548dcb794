#include "platform/files/file_names.h"
#include "platform/files/record_file.h"
#include "platform/files/save_temporary.h"
#include "platform/system/error.h"
#include "support/byte_files.h"
#include "support/temp_folder.h"

#include <QDir>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace padanka::test {
namespace {

struct stat StatusOf(const std::filesystem::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return status;
}

TEST(RecordFiles, SavingOverAFileKeepsItsModeAndOwner) {
    // Only root may hand a file to another account; as anyone else the file
    // stays the saver's own, whatever the writer does.
    const bool root = ::geteuid() == 0;
    const struct {
        mode_t mode;
        uid_t owner;
        gid_t group;
    } cases[] = {
        {0644, ::geteuid(), ::getegid()},
        {0600, ::geteuid(), ::getegid()},
        {0660, root ? 65534u : ::geteuid(), root ? 65534u : ::getegid()},
        {0444, root ? 65534u : ::geteuid(), root ? 65534u : ::getegid()},
    };
    TempFolder folder;
    const auto file = folder.Path() / "hra.pds";
    for (const auto& existing : cases) {
        if (existing.mode == 0444 && !root) {
            continue; // only root may save over a read-only file
        }
        SCOPED_TRACE(std::to_string(existing.mode) + " " + std::to_string(existing.owner));
        std::filesystem::remove(file);
        WriteBytes(file, Bytes(10, 1));
        ASSERT_EQ(::chown(file.c_str(), existing.owner, existing.group), 0);
        ASSERT_EQ(::chmod(file.c_str(), existing.mode), 0);

        WriteFileAtomically(file, Bytes(12, 2));

        EXPECT_EQ(ReadBytes(file), Bytes(12, 2));
        const struct stat saved = StatusOf(file);
        EXPECT_EQ(saved.st_mode & 07777, existing.mode);
        EXPECT_EQ(saved.st_uid, existing.owner);
        EXPECT_EQ(saved.st_gid, existing.group);
    }
}

TEST(RecordFiles, ANewFileGetsTheModeTheUmaskAllows) {
    TempFolder folder;
    const mode_t previous = ::umask(027);
    WriteFileAtomically(folder.Path() / "nova.pds", Bytes(3, 1));
    ::umask(previous);
    EXPECT_EQ(StatusOf(folder.Path() / "nova.pds").st_mode & 07777, 0640u);
}

TEST(RecordFiles, SavingRemovesLeftoversOfInterruptedSavesOfThatFileOnly) {
    TempFolder folder;
    const std::set<std::string> leftovers = {".hra.pds.Ab3dE9.tmp", ".hra.pds.zzzzzz.tmp"};
    const std::set<std::string> others = {"hra.pds.backup",       ".hra.pds.tmp",
                                          ".hra.pds.Ab3dE9x.tmp", ".jina.pds.Ab3dE9.tmp",
                                          ".hra.pds.Ab-dE9.tmp",  ".hra.pds.Ab3dE9.tmp.old"};
    for (const auto& names : {leftovers, others}) {
        for (const std::string& name : names) {
            WriteBytes(folder.Path() / name, Bytes(5, 9));
        }
    }

    WriteFileAtomically(folder.Path() / "hra.pds", Bytes(4, 3));

    std::set<std::string> expected = others;
    expected.insert("hra.pds");
    EXPECT_EQ(Entries(folder.Path()), expected);
}

TEST(RecordFiles, TemporaryFilesAreNeverListedOrLookedUpByTheGame) {
    TempFolder folder;
    for (const std::string name : {"hra.pds", "Top10.sco", "HRA.PDS"}) {
        SCOPED_TRACE(name);
        const std::string temporary = NewSaveTemporaryPath(folder.Path() / name).filename();
        EXPECT_TRUE(IsSaveTemporaryOf(temporary, name)) << temporary;
        EXPECT_TRUE(temporary.starts_with(".")) << "hidden in file dialogs";
        EXPECT_FALSE(QDir::match(QStringLiteral("*.pds"), QString::fromStdString(temporary)));
        WriteBytes(folder.Path() / temporary, Bytes(1, 0));
    }
    EXPECT_EQ(FindNoCase(folder.Path(), "Top10.sco"), folder.Path() / "Top10.sco")
        << "the high-score lookup never finds a temporary file";
}

// A link is saved through: its target gets the bytes, made when it is not there
// yet, and the link stays a link, whether it points near or far, directly or
// through another link.
TEST(RecordFiles, SavingThroughALinkWritesItsTargetAndKeepsTheLink) {
    const struct {
        const char* name;
        bool targetExists;
        std::function<std::filesystem::path(const std::filesystem::path&)> pointTo;
    } cases[] = {
        {"relative link to a file", true, [](const auto&) { return "hry/cil.pds"; }},
        {"absolute link to a file", true, [](const auto& top) { return top / "hry" / "cil.pds"; }},
        {"relative link to a file not made yet", false, [](const auto&) { return "hry/cil.pds"; }},
        {"absolute link to a file not made yet", false,
         [](const auto& top) { return top / "hry" / "cil.pds"; }},
        {"link to a link to a file not made yet", false,
         [](const auto& top) {
             std::filesystem::create_symlink("cil.pds", top / "hry" / "odkaz.pds");
             return "hry/odkaz.pds";
         }},
    };
    for (const auto& link : cases) {
        SCOPED_TRACE(link.name);
        TempFolder folder;
        std::filesystem::create_directory(folder.Path() / "hry");
        const auto target = folder.Path() / "hry" / "cil.pds";
        if (link.targetExists) {
            WriteBytes(target, Bytes(5, 1));
        }
        const auto file = folder.Path() / "hra.pds";
        std::filesystem::create_symlink(link.pointTo(folder.Path()), file);

        WriteFileAtomically(file, Bytes(7, 2));

        EXPECT_TRUE(std::filesystem::is_symlink(file));
        EXPECT_EQ(ReadBytes(target), Bytes(7, 2));
        EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"hra.pds", "hry"}));
    }
}

// A chain of links is saved through as far as the system itself follows one
// (40 links), and a longer one is refused as the system refuses it.
TEST(RecordFiles, AChainOfLinksIsFollowedAsFarAsTheSystemFollowsIt) {
    for (const int links : {40, 41}) {
        SCOPED_TRACE(links);
        TempFolder folder;
        const auto target = folder.Path() / "cil.pds";
        WriteBytes(target, Bytes(5, 1));
        std::filesystem::path file = target;
        for (int link = 1; link <= links; ++link) {
            const auto next = folder.Path() / ("odkaz" + std::to_string(link) + ".pds");
            std::filesystem::create_symlink(file.filename(), next);
            file = next;
        }
        const int descriptor = ::open(file.c_str(), O_WRONLY);
        const bool systemFollows = descriptor >= 0;
        if (systemFollows) {
            ::close(descriptor);
        }
        EXPECT_EQ(systemFollows, links == 40) << "the system's own limit";

        if (systemFollows) {
            WriteFileAtomically(file, Bytes(7, 2));
            EXPECT_EQ(ReadBytes(target), Bytes(7, 2));
            EXPECT_TRUE(std::filesystem::is_symlink(file));
        } else {
            try {
                WriteFileAtomically(file, Bytes(7, 2));
                ADD_FAILURE() << "a chain the system refuses is saved through";
            } catch (const PlatformError& error) {
                EXPECT_NE(std::string(error.what()).find("příliš mnoho symbolických odkazů"),
                          std::string::npos)
                    << error.what();
            }
            EXPECT_EQ(ReadBytes(target), Bytes(5, 1));
        }
    }
}

TEST(RecordFiles, FailuresNameTheFileAndGiveTheReasonInCzech) {
    TempFolder folder;
    const auto missingFolder = folder.Path() / "chybi" / "hra.pds";
    const auto directory = folder.Path() / "slozka.pds";
    std::filesystem::create_directory(directory);
    const auto pipe = folder.Path() / "roura.pds";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        const char* name;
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
        {"read a pipe without waiting on it", [&] { ReadFileStart(pipe, 1); }, pipe,
         "není to soubor"},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.name);
        try {
            failure.step();
            ADD_FAILURE() << "no failure";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.File(), failure.file);
            EXPECT_NE(std::string(error.what()).find(failure.reason), std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"slozka.pds", "roura.pds"}))
        << "a failed save leaves no temporary file";
}

} // namespace
} // namespace padanka::test

// What saving a record file keeps of the file system's own things: modes,
// owners, the umask, links, and pipes in a file's place.
#include "platform/files/record_file.h"
#include "platform/system/error.h"
#include "support/byte_files.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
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

// A pipe in a file's place is refused at once, never waited on.
TEST(RecordFiles, APipeInTheFilesPlaceIsRefusedWithoutWaiting) {
    TempFolder folder;
    const auto pipe = folder.Path() / "roura.pds";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    try {
        ReadFileStart(pipe, 1);
        ADD_FAILURE() << "no failure";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.File(), pipe);
        EXPECT_NE(std::string(error.what()).find("není to soubor"), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace padanka::test

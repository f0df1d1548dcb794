#include "platform/files/documents_folder.h"
#include "platform/files/file_names.h"
#include "platform/system/error.h"
#include "records/top_table.h"
#include "records/top_table_location.h"
#include "support/byte_files.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

#include <functional>
#include <gtest/gtest.h>

namespace padanka::test {
namespace {

namespace fs = std::filesystem;

// A shipped table of ten valid records followed by bytes of the player's own.
Bytes ShippedBytes() {
    Bytes bytes(TopTableSize + 3, 0);
    for (int place = 1; place <= TopPlaces; ++place) {
        bytes[std::size_t(place - 1) * TopEntrySize] = std::uint8_t(place);
    }
    bytes[TopTableSize] = 0xAB;
    return bytes;
}

class TopTableLocationTest : public ::testing::Test {
protected:
    void SetUp() override { WriteBytes(shipped, ShippedBytes()); }
    void TearDown() override { fs::permissions(program.Path(), fs::perms::owner_all); }
    void MakeProgramFolderReadOnly() {
        fs::permissions(program.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    }

    TempFolder program;
    TempFolder home;
    fs::path shipped = program.Path() / "Top10.sco";
    fs::path userData = home.Path() / "data" / "Padanka 2000";
    // The folders as the game makes them at start-up, with the folder as it stands now.
    PlayerFolders StartUp() const { return PlayerFolders(program.Path(), userData, false); }
};

TEST_F(TopTableLocationTest, AWritableProgramFolderKeepsItsOwnTable) {
    EXPECT_EQ(TopTableFile(StartUp()), AsFolder(program.Path()) / "Top10.sco");
    EXPECT_FALSE(fs::exists(userData));
}

// An installed game's program folder belongs to the system even where the
// player could write it (root, or a folder left writable): the table and the
// file dialogs are the player's own. Run as root and as an ordinary account.
TEST_F(TopTableLocationTest, AnInstalledGameAlwaysKeepsThePlayersOwnTable) {
    const PlayerFolders installed(program.Path(), userData, true);
    EXPECT_FALSE(installed.ProgramDirWritable());
    const fs::path own = TopTableFile(installed);
    EXPECT_EQ(own, AsFolder(userData) / "Top10.sco");
    EXPECT_EQ(EnterTopName(own, QStringLiteral("Root"), 50), 1);
    EXPECT_EQ(ReadBytes(shipped), ShippedBytes()) << "the installed table stays as installed";
    EXPECT_EQ(installed.OwnFilesDir(), AsFolder(PlayersDocumentsFolder()));
    EXPECT_EQ(installed.SkinFolders().front(), AsFolder(userData / "skins"));
}

TEST_F(TopTableLocationTest, TheFirstUseCopiesTheWholeShippedTableAsUnprivilegedUser) {
    PADANKA_SKIP_WHEN_ROOT();
    MakeProgramFolderReadOnly();
    const fs::path own = TopTableFile(StartUp());
    EXPECT_EQ(own, AsFolder(userData) / "Top10.sco");
    EXPECT_EQ(ReadBytes(own), ShippedBytes()) << "bytes after the records come along";
    EXPECT_EQ(ReadBytes(shipped), ShippedBytes());
}

TEST_F(TopTableLocationTest, ThePlayersTableIsNeverReplacedByTheShippedOneAsUnprivilegedUser) {
    PADANKA_SKIP_WHEN_ROOT();
    MakeProgramFolderReadOnly();
    const fs::path own = TopTableFile(StartUp());
    EXPECT_EQ(EnterTopName(own, QStringLiteral("Věra"), 50), 1);
    EXPECT_EQ(TopTableFile(StartUp()), own);
    EXPECT_EQ(TopEntryName(ReadTopTable(own)[0]), "Věra");
}

TEST_F(TopTableLocationTest,
       AMissingOrDamagedShippedTableIsReportedAndNotCopiedAsUnprivilegedUser) {
    PADANKA_SKIP_WHEN_ROOT();
    Bytes wrongRank = ShippedBytes();
    wrongRank[TopEntrySize] = 7;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [&] { fs::remove(shipped); }},
        {"short", [&] { WriteBytes(shipped, Bytes(TopTableSize - 1, 1)); }},
        {"wrong rank", [&] { WriteBytes(shipped, wrongRank); }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        fs::permissions(program.Path(), fs::perms::owner_all);
        spoil();
        MakeProgramFolderReadOnly();
        try {
            TopTableFile(StartUp());
            ADD_FAILURE() << "no table to copy";
        } catch (const PlatformError& error) {
            EXPECT_NE(std::string(error.what()).find(PathUtf8(shipped)), std::string::npos)
                << error.what();
        }
        EXPECT_FALSE(fs::exists(userData / "Top10.sco"));
    }
}

// The table's place is chosen once, at start-up: a program folder whose
// permissions change while the game runs neither sends a name to another table
// nor brings the other table back.
TEST_F(TopTableLocationTest, TheTablesPlaceIsChosenOnceAtStartUpAsUnprivilegedUser) {
    PADANKA_SKIP_WHEN_ROOT();
    const PlayerFolders writableAtStart = StartUp();
    MakeProgramFolderReadOnly();
    EXPECT_EQ(TopTableFile(writableAtStart), AsFolder(program.Path()) / "Top10.sco");
    EXPECT_THROW(EnterTopName(TopTableFile(writableAtStart), QStringLiteral("Eva"), 50),
                 PlatformError)
        << "a write that fails is reported like any other";
    EXPECT_FALSE(fs::exists(userData));

    const PlayerFolders readOnlyAtStart = StartUp();
    fs::permissions(program.Path(), fs::perms::owner_all);
    EXPECT_EQ(TopTableFile(readOnlyAtStart), AsFolder(userData) / "Top10.sco");
}

} // namespace
} // namespace padanka::test

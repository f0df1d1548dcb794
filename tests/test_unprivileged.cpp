// Read-only files and folders, as the game meets them when it does not run as
// root (root ignores file permissions). tests/as_unprivileged_user.sh runs
// these as an account without privileges.
#include "platform/files/record_file.h"
#include "platform/system/error.h"
#include "records/top_table.h"
#include "support/byte_files.h"
#include "support/game_fixture.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace padanka::test {
namespace {

// Gives the folder its write permission back when the test ends, so it can be removed.
class WritableAgain {
public:
    explicit WritableAgain(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~WritableAgain() { ::chmod(folder_.c_str(), 0755); }
    // A copy's destructor would make the folder writable while the test still needs it read-only.
    WritableAgain(const WritableAgain&) = delete;
    WritableAgain& operator=(const WritableAgain&) = delete;

private:
    std::filesystem::path folder_;
};

class Unprivileged : public ::testing::Test {
protected:
    void SetUp() override {
        // Root would get past the modes set below and the writes would succeed. A fatal failure in
        // SetUp makes GoogleTest skip the test body.
        ASSERT_NE(::geteuid(), 0u) << "run through tests/as_unprivileged_user.sh";
    }
};

TEST_F(Unprivileged, ReadOnlyFilesAndFoldersRefuseTheSaveAndKeepTheOldContent) {
    // Each writer meets both obstacles apart: a 0444 file in a writable folder, then a 0644 file
    // in a 0555 folder. Replacing a file by rename depends on the folder's permission alone, so
    // the first kind is refused only if the writer respects the file's own mode.
    const struct {
        const char* name;
        mode_t fileMode;
        mode_t folderMode;
        std::function<void(const std::filesystem::path&)> write;
    } cases[] = {
        {"read-only saved game", 0444, 0755,
         [](const auto& file) { WriteFileAtomically(file, Bytes(236, 2)); }},
        {"saved game in a read-only folder", 0644, 0555,
         [](const auto& file) { WriteFileAtomically(file, Bytes(236, 2)); }},
        {"read-only high-score table", 0444, 0755,
         [](const auto& file) { EnterTopName(file, QStringLiteral("Eva"), 999); }},
        {"high-score table in a read-only folder", 0644, 0555,
         [](const auto& file) { EnterTopName(file, QStringLiteral("Eva"), 999); }},
    };
    Bytes table(TopTableSize, 0);
    for (int place = 0; place < TopPlaces; ++place) {
        // Marks the first byte of each entry with its place counted from 1, so place 2 puts 3 at
        // offset 2 * TopEntrySize. A lost or moved entry then shows in the comparison below.
        table[std::size_t(place) * TopEntrySize] = std::uint8_t(place + 1);
    }
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        TempFolder folder;
        // Declared after folder and so destroyed before it, which gives the permission back in
        // time for the removal, also when an assertion leaves the test early.
        WritableAgain writable(folder.Path());
        const auto file = folder.Path() / "Top10.sco";
        WriteBytes(file, table);
        ASSERT_EQ(::chmod(file.c_str(), refused.fileMode), 0);
        // Comes last, because creating the file needs a writable folder.
        ASSERT_EQ(::chmod(folder.Path().c_str(), refused.folderMode), 0);
        try {
            refused.write(file);
            // Reached only when nothing was thrown. The failure is not fatal, so the content is
            // still compared and the remaining cases run.
            ADD_FAILURE() << "written";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.File(), file);
            EXPECT_NE(std::string(error.what()).find("chybí oprávnění"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(ReadBytes(file), table);
        // No temporary file may stay beside the old one. Mode 0555 still allows the listing.
        EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"Top10.sco"});
    }
}

TEST_F(Unprivileged, AnUnreadableFileIsReportedInCzech) {
    TempFolder folder;
    const auto file = folder.Path() / "hra.pds";
    WriteBytes(file, Bytes(236, 0));
    // The file has the full 236 bytes asked for, so only its mode can cause the refusal. The
    // folder stays writable, so no WritableAgain is needed.
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    try {
        ReadFileStart(file, 236);
        ADD_FAILURE() << "read";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.File(), file);
        EXPECT_NE(std::string(error.what()).find("chybí oprávnění"), std::string::npos)
            << error.what();
    }
}

class UnprivilegedGame : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_NE(::geteuid(), 0u) << "run through tests/as_unprivileged_user.sh";
        GameFixture::SetUp();
        StartProgram();
    }
};

TEST_F(UnprivilegedGame, ASaveIntoAReadOnlyFolderIsReportedAndTheGameGoesOn) {
    NewGame({TDraw, 0, SquareDraw, 0});
    Tick();
    const auto savesFolder = folder->Path() / "ulozene";
    std::filesystem::create_directory(savesFolder);
    // Ends with the test body, before the fixture's TearDown.
    WritableAgain writable(savesFolder);
    ASSERT_EQ(::chmod(savesFolder.c_str(), 0555), 0);

    // Queued before the menu command, which takes it as the chosen file.
    dialogs.fileAnswers.push_back(QString::fromStdString((savesFolder / "hra.pds").string()));
    Choose(QStringLiteral("Uložit hru"));

    // Fatal, since front() on an empty list is undefined.
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains(QStringLiteral("hra.pds")));
    EXPECT_TRUE(dialogs.errors.front().contains(QStringLiteral("chybí oprávnění")))
        << dialogs.errors.front().toStdString();
    EXPECT_TRUE(Entries(savesFolder).empty());
    EXPECT_TRUE(Timer().Enabled()) << "the game goes on";
    const std::int32_t row = State().Piece.Row;
    Tick();
    EXPECT_EQ(State().Piece.Row, row + 1);
}

} // namespace
} // namespace padanka::test

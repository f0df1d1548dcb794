// Saves and high-score insertions whose fsync, close or rename fails, as on a
// full disk, a broken disk or a network folder. The game's own code is linked
// with these calls wrapped (see CMakeLists.txt), so a test can make one fail.
#include "platform/system/error.h"
#include "records/saved_game.h"
#include "records/top_table.h"
#include "support/byte_files.h"
#include "support/plain_game.h"
#include "support/record_bytes.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

extern "C" {
// The linker's wrap option binds a __real_ name to the original call and sends the linked code's
// ordinary calls to the __wrap_ function, so the wrappers below must go on through these names or
// they would call themselves.
int __real_fsync(int descriptor);
int __real_close(int descriptor);
int __real_rename(const char* from, const char* to);
}

namespace padanka::test {
namespace {

enum class Call { None, Fsync, Close, Rename };

// Which call fails next, after how many of its calls have gone through.
struct Injected {
    // None matches no wrapper, so a default Injected lets every call through.
    Call call = Call::None;
    int error = 0;
    int passes = 0;
    int fired = 0;
};
Injected injected;

// Decides for a wrapper whether this call fails. Calls of another kind are not counted. With
// passes at 1 the first matching call uses up the pass and succeeds; the second and all later ones
// fail until the injection is cleared.
bool FailsNow(Call call) {
    if (injected.call != call) {
        return false;
    }
    if (injected.passes > 0) {
        --injected.passes;
        return false;
    }
    ++injected.fired;
    errno = injected.error;
    return true;
}

// Arms the global injection for one scope. The assignment leaves fired out, so it starts again
// from 0, and the destructor disarms, so that reads and retries after the scope reach the real
// calls.
class InjectedFailure {
public:
    InjectedFailure(Call call, int error, int passes) { injected = {call, error, passes}; }
    ~InjectedFailure() { injected = {}; }
    // A copy's destructor would disarm the failure while the first object is still meant to hold
    // it.
    InjectedFailure(const InjectedFailure&) = delete;
    InjectedFailure& operator=(const InjectedFailure&) = delete;
};

} // namespace
} // namespace padanka::test

extern "C" {
int __wrap_fsync(int descriptor) {
    using namespace padanka::test;
    return FailsNow(Call::Fsync) ? -1 : __real_fsync(descriptor);
}

// A failing close has still released the descriptor, as on Linux.
int __wrap_close(int descriptor) {
    using namespace padanka::test;
    // The real close comes first, so that it cannot overwrite the errno that FailsNow sets.
    const int result = __real_close(descriptor);
    return FailsNow(Call::Close) ? -1 : result;
}

// A failing rename never reaches the file system, so the old file and the new content both stay
// where they were.
int __wrap_rename(const char* from, const char* to) {
    using namespace padanka::test;
    return FailsNow(Call::Rename) ? -1 : __real_rename(from, to);
}
}

namespace padanka::test {
namespace {

// One way of writing a file: the name it gets in the test's folder, the bytes it replaces and the
// action that replaces them.
struct Write {
    const char* name;
    const char* file;
    Bytes old;
    std::function<void(const std::filesystem::path&)> write;
};

// The save action keeps a reference to the game, so the game must outlive the returned list.
std::vector<Write> Writes(PlainGame& game) {
    return {
        {"saving a game", "hra.pds",
         SavedGameBytesOf(40,
                          TPiece{.Row = 2, .Column = 5, .Orientation = 1, .Kind = PieceKind::Z}),
         [&game](const auto& file) { SaveGameFile(file, game.State()); }},
        {"entering a high score", "Top10.sco", OrderedTableBytes(),
         [](const auto& file) { EnterTopName(file, QStringLiteral("Eva"), 5000); }},
    };
}

// Makes the state differ from the old save, which has another piece in another place; otherwise a
// successful save could not be told from an untouched file.
void MakeNewer(PlainGame& game) {
    game.State().Scores.Score = 999;
    game.State().Piece = TPiece{.Row = 1, .Column = 4, .Orientation = 1, .Kind = PieceKind::Line};
}

TEST(FailingSystemCalls, AFailedSyncCloseOrRenameIsReportedInCzechAndLeavesTheOldFileAlone) {
    PlainGame game;
    MakeNewer(game);
    const struct {
        const char* name;
        Call call;
        int error;
        const char* reason;
    } failures[] = {
        {"fsync of the new content", Call::Fsync, ENOSPC, "na disku není místo"},
        {"close of the new content", Call::Close, EIO, "chyba disku při čtení nebo zápisu"},
        {"rename into place", Call::Rename, EIO, "chyba disku při čtení nebo zápisu"},
    };
    for (const Write& write : Writes(game)) {
        for (const auto& failure : failures) {
            SCOPED_TRACE(std::string(write.name) + ", failing " + failure.name);
            TempFolder folder;
            const auto file = folder.Path() / write.file;
            WriteBytes(file, write.old);
            {
                // No passes, so the first matching call fails. The scope ends before the bytes are
                // compared and the write is tried again.
                const InjectedFailure fault(failure.call, failure.error, 0);
                try {
                    write.write(file);
                    ADD_FAILURE() << "reported as written";
                } catch (const PlatformError& error) {
                    EXPECT_EQ(error.File(), file);
                    EXPECT_NE(std::string(error.what()).find(failure.reason), std::string::npos)
                        << error.what();
                }
                // Shows that the write really made the call; further matching calls inside the
                // scope count too, hence no exact number.
                EXPECT_GE(injected.fired, 1);
            }
            EXPECT_EQ(ReadBytes(file), write.old);
            // The target alone remains, so the failed write left no half-finished file beside it.
            EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{write.file});

            write.write(file);
            EXPECT_NE(ReadBytes(file), write.old) << "the next write, with the disk put right";
            EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{write.file});
        }
    }
}

// The new content is in place once the rename is done; a folder that cannot
// be synced afterwards does not turn that into a failure.
TEST(FailingSystemCalls, AFolderThatCannotBeSyncedAfterTheRenameStillCountsAsSaved) {
    PlainGame game;
    MakeNewer(game);
    for (const Write& write : Writes(game)) {
        SCOPED_TRACE(write.name);
        TempFolder folder;
        const auto file = folder.Path() / write.file;
        WriteBytes(file, write.old);
        {
            // One pass: the first fsync, for the file's content, succeeds and the second one
            // fails.
            const InjectedFailure folderSync(Call::Fsync, EIO, 1);
            EXPECT_NO_THROW(write.write(file));
            EXPECT_EQ(injected.fired, 1) << "the folder's sync, after the file's, failed";
        }
        EXPECT_NE(ReadBytes(file), write.old);
        EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{write.file});
    }
}

} // namespace
} // namespace padanka::test

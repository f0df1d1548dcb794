/*
 * Checks that failures reach the player as Czech sentences. The first tests put error numbers
 * straight into CzechReason; the rest provoke real failures with pictures, sounds, tables,
 * settings and plain files. Those are listed as Cause entries, which ExpectCzechMessages runs in
 * order, expecting a PlatformError that names the file and gives the reason. The CzechMessages
 * fixture prepares the damaged files and a sound player for them.
 */
#include "platform/audio/sdl_sound_player.h"
#include "platform/files/record_file.h"
#include "platform/files/settings_store.h"
#include "platform/pictures/bitmap.h"
#include "platform/system/czech_reason.h"
#include "platform/system/error.h"
#include "records/top_table.h"
#include "support/byte_files.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

#include <QSettings>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace padanka::test {
namespace {

namespace fs = std::filesystem;

// The causes a player meets when a file cannot be read or written.
constexpr int CommonCauses[] = {ENOENT,  EACCES, EPERM,        EROFS,  ENOSPC, EDQUOT, EISDIR,
                                ENOTDIR, EIO,    ENAMETOOLONG, EMFILE, ENFILE, EFBIG,  ELOOP};

TEST(CzechReasons, EveryCommonCauseIsToldInCzechNotInTheSystemsWords) {
    for (int errorNumber : CommonCauses) {
        // strerror's text may live only until its next call: kept as a copy.
        const std::string system = std::strerror(errorNumber);
        SCOPED_TRACE(system);
        const std::string reason = CzechReason(errorNumber);
        EXPECT_FALSE(reason.empty());
        EXPECT_NE(reason, system);
    }
}

TEST(CzechReasons, AFullDiskAMissingFileAndNoPermissionSayWhatTheyAre) {
    // /dev/full is a Linux device that opens normally and refuses writes with ENOSPC, so no disk
    // has to be filled.
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    ASSERT_EQ(::write(full, "data", 4), -1);
    // Saved at once, because close may overwrite errno.
    const int writeError = errno;
    ::close(full);
    EXPECT_EQ(CzechReason(writeError), "na disku není místo");
    EXPECT_EQ(CzechReason(ENOENT), "soubor neexistuje");
    EXPECT_EQ(CzechReason(EACCES), "chybí oprávnění");
    EXPECT_EQ(CzechReason(EPERM), "chybí oprávnění");
}

TEST(CzechReasons, OtherCausesKeepTheSystemsText) {
    // Two real errors and a number that belongs to none; for these CzechReason has to give what
    // strerror says.
    for (int errorNumber : {EBUSY, EAGAIN, 100000}) {
        const std::string system = std::strerror(errorNumber);
        EXPECT_EQ(CzechReason(errorNumber), system) << errorNumber;
    }
}

// A failing operation on a file, and the Czech reason its message must give.
struct Cause {
    const char* what;
    fs::path file;
    // Run later by ExpectCzechMessages; the lambdas capture by reference, so what they use must
    // outlive that call.
    std::function<void()> fail;
    std::string reason;
    // 0 when no system error is expected; the check that the system's own words are absent is then
    // skipped.
    int systemError;
};

// An entry that does not throw is recorded as a failure and the loop goes on. Exceptions of other
// types are not caught here and end the test.
void ExpectCzechMessages(const std::vector<Cause>& causes) {
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.what);
        try {
            cause.fail();
            ADD_FAILURE() << "did not fail";
        } catch (const PlatformError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(cause.file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(cause.reason), std::string::npos) << message;
            if (cause.systemError != 0) {
                EXPECT_EQ(message.find(std::strerror(cause.systemError)), std::string::npos)
                    << message;
            }
        }
    }
}

class CzechMessages : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL's dummy driver needs no sound card; it is chosen before a test body opens a sound.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The RIFF and WAVE marks are right but one stray byte follows, so the file starts like a
        // sound and has no complete chunk.
        WriteBytes(noise, Bytes{'R', 'I', 'F', 'F', '.', '.', 'W', 'A', 'V', 'E', 'x'});
        WriteBytes(notAPicture, Bytes{'B', 'M', ' ', 'n', 'o'});
        WriteBytes(shortTable, Bytes(100, 1));
    }
    void OpenSound(const fs::path& file) {
        player.SetFileName(file);
        player.Open();
    }

    // Declared before the paths below because they are built from it, and members are initialised
    // in order of declaration.
    TempFolder folder;
    SdlSoundPlayer player;
    fs::path missing = folder.Path() / "chybi.dat";
    fs::path noise = folder.Path() / "sum.wav";
    fs::path notAPicture = folder.Path() / "Cube.bmp";
    fs::path shortTable = folder.Path() / "Top10.sco";
};

TEST_F(CzechMessages, EveryCauseNamesTheFileAndSaysWhyInCzech) {
    // Order matters: the last entry creates the missing file, so the entries that need it absent
    // must come first.
    ExpectCzechMessages({
        {"missing record", missing, [&] { ReadFileStart(missing, 4); }, "soubor neexistuje",
         ENOENT},
        {"missing whole file", missing, [&] { ReadWholeFile(missing, 4); }, "soubor neexistuje",
         ENOENT},
        {"missing picture", missing, [&] { LoadBitmap(missing); }, "soubor neexistuje", ENOENT},
        {"missing sound", missing, [&] { OpenSound(missing); }, "soubor neexistuje", ENOENT},
        {"no picture", notAPicture, [&] { LoadBitmap(notAPicture); },
         "obrázek je poškozený nebo neúplný", 0},
        {"no sound", noise, [&] { OpenSound(noise); }, NotASound, 0},
        {"folder as picture", folder.Path(), [&] { LoadBitmap(folder.Path()); },
         "je to složka, ne soubor", EISDIR},
        {"damaged table", shortTable, [&] { ReadTopTable(shortTable); }, "příliš krátký", 0},
        {"write below a file", missing,
         [&] {
             // A path that leads through a regular file fails with ENOTDIR, so missing is made one
             // here.
             WriteBytes(missing, Bytes{1});
             WriteFileAtomically(missing / "novy.pds", Bytes{1});
         },
         "část cesty není složka", ENOTDIR},
    });
}

TEST_F(CzechMessages, NoPermissionIsSaidInCzechAsUnprivilegedUser) {
    // Root may read and write whatever the permission bits say, so the failures below would not
    // happen.
    PADANKA_SKIP_WHEN_ROOT();
    const fs::path locked = folder.Path() / "zamceno";
    fs::create_directory(locked);
    const fs::path table = locked / "Top10.sco";
    WriteBytes(table, Bytes(280, 0));
    WriteBytes(locked / "Cube.bmp", Bytes{'B', 'M'});
    WriteBytes(locked / "down.wav", Bytes{'R', 'I', 'F', 'F'});
    for (const fs::path& file : {table, locked / "Cube.bmp", locked / "down.wav"}) {
        fs::permissions(file, fs::perms::none);
    }
    // Done after the files are written, since nothing can be created in the folder without write
    // permission. Read and search stay, so existing files are reached and refused by their own
    // bits, while new ones are refused by the folder.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    ExpectCzechMessages({
        {"unreadable record", table, [&] { ReadFileStart(table, 4); }, "chybí oprávnění", EACCES},
        {"unreadable picture", locked / "Cube.bmp", [&] { LoadBitmap(locked / "Cube.bmp"); },
         "chybí oprávnění", EACCES},
        {"unreadable sound", locked / "down.wav", [&] { OpenSound(locked / "down.wav"); },
         "chybí oprávnění", EACCES},
        {"read-only folder", locked / "hra.pds",
         [&] { WriteFileAtomically(locked / "hra.pds", Bytes{1}); }, "chybí oprávnění", EACCES},
        {"unwritable table", table, [&] { CheckWritable(table); }, "chybí oprávnění", EACCES},
        {"unwritable settings", locked / "Vorlak" / "P2000.conf",
         [&] {
             // Sends user settings below the locked folder, where no subfolder can be created. The
             // path applies to QSettings objects made afterwards, so it is set before the store,
             // and it stays in force after this test.
             QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                                QString::fromStdString(locked.string()));
             SettingsStore(QStringLiteral("Vorlak"), QStringLiteral("P2000"))
                 .WriteString(QStringLiteral("Skin"), QStringLiteral("x"));
         },
         "chybí oprávnění", EACCES},
    });
    // Without write permission on the folder its entries could not be deleted.
    fs::permissions(locked, fs::perms::owner_all);
}

} // namespace
} // namespace padanka::test

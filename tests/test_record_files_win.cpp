// What only Windows does to the game's files: its own error codes, its device
// names, and other programs holding a file open.
#include "platform/files/record_file.h"
#include "platform/system/error.h"
#include "platform/system/path_text.h"
#include "platform/system/windows_reason.h"
#include "support/byte_files.h"
#include "support/held_file_win.h"
#include "support/temp_folder.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <windows.h>

namespace padanka::test {
namespace {

// Checks the Czech messages that failed file operations give on Windows, and how long a write
// waits for a file another program holds open. The reason tests ask CzechWindowsReason directly
// and compare its words with the system's own. The others run a real step on a temporary folder:
// FailureOf turns the expected PlatformError into its message, and ExpectNamedWithReason looks in
// it for the file and the reason. The held-file tests start with old bytes in the table, so a
// refused write shows as unchanged content.
std::string WindowsOwnText(DWORD code) {
    char text[512] = {};
    const DWORD length =
        ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                         0, text, sizeof text, nullptr);
    // FormatMessageA returns 0 when it finds no text for the code, so the result is then an empty
    // string. Inserts are ignored because no arguments are passed to fill them.
    return std::string(text, length);
}

// The codes reading, writing and replacing a file can end with.
constexpr DWORD FileCodes[] = {
    ERROR_FILE_NOT_FOUND,
    ERROR_PATH_NOT_FOUND,
    ERROR_ACCESS_DENIED,
    ERROR_INVALID_DRIVE,
    ERROR_WRITE_PROTECT,
    ERROR_NOT_READY,
    ERROR_CRC,
    ERROR_SEEK,
    ERROR_SECTOR_NOT_FOUND,
    ERROR_WRITE_FAULT,
    ERROR_READ_FAULT,
    ERROR_GEN_FAILURE,
    ERROR_SHARING_VIOLATION,
    ERROR_LOCK_VIOLATION,
    ERROR_HANDLE_DISK_FULL,
    ERROR_NOT_SUPPORTED,
    ERROR_BAD_NETPATH,
    ERROR_NETWORK_ACCESS_DENIED,
    ERROR_BAD_DEV_TYPE,
    ERROR_BAD_NET_NAME,
    ERROR_FILE_EXISTS,
    ERROR_DISK_FULL,
    ERROR_INVALID_NAME,
    ERROR_BAD_PATHNAME,
    ERROR_ALREADY_EXISTS,
    ERROR_FILENAME_EXCED_RANGE,
    ERROR_DIRECTORY,
    ERROR_DELETE_PENDING,
    ERROR_FILE_INVALID,
    ERROR_USER_MAPPED_FILE,
    ERROR_UNABLE_TO_REMOVE_REPLACED,
    ERROR_UNABLE_TO_MOVE_REPLACEMENT,
    ERROR_UNABLE_TO_MOVE_REPLACEMENT_2,
    ERROR_BAD_DEVICE,
    ERROR_CANT_ACCESS_FILE,
    ERROR_CANT_RESOLVE_FILENAME,
    ERROR_TOO_MANY_OPEN_FILES,
    ERROR_NOT_ENOUGH_MEMORY,
    ERROR_FILE_TOO_LARGE,
    ERROR_DEVICE_NOT_CONNECTED,
};

// The message of a step that must fail; the test fails where it does not.
std::string FailureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const PlatformError& error) {
        // Only a PlatformError counts as the expected failure; another exception leaves this
        // function and fails the test itself.
        return error.what();
    }
    ADD_FAILURE() << "the step did not fail";
    return {};
}

void ExpectNamedWithReason(const std::string& message, const std::filesystem::path& file,
                           const std::string& reason) {
    EXPECT_NE(message.find(PathUtf8(file)), std::string::npos) << message;
    EXPECT_NE(message.find(reason), std::string::npos) << message;
}

TEST(WindowsReasons, EveryCodeOfAFileOperationIsToldInCzech) {
    for (const DWORD code : FileCodes) {
        SCOPED_TRACE(code);
        const std::string reason = CzechWindowsReason(code);
        EXPECT_FALSE(reason.empty());
        // The mark "č. " comes from the general text for codes without words of their own, as in
        // "chyba systému Windows č. 54321".
        EXPECT_EQ(reason.find("č. "), std::string::npos) << "no Czech text of its own: " << reason;
        const std::string own = WindowsOwnText(code);
        if (!own.empty()) {
            // A reason merely cut out of the system's message would be found inside it.
            EXPECT_EQ(own.find(reason), std::string::npos) << own;
        }
    }
}

TEST(WindowsReasons, ACodeNeverMetIsStillToldInCzechWithItsNumber) {
    EXPECT_EQ(CzechWindowsReason(54321), "chyba systému Windows č. 54321");
}

TEST(WindowsReasons, SavingAsADeviceNameIsRefusedInCzechNamingTheFile) {
    TempFolder folder;
    // A device name counts in upper or lower case, with an extension, and with a space before the
    // extension.
    for (const char* name : {"CON", "NUL", "con.pds", "Aux", "lpt1.txt", "COM9 .pds"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = folder.Path() / name;
        ExpectNamedWithReason(FailureOf([&] {
                                  WriteFileAtomically(file, Bytes{1, 2, 3});
                              }),
                              file, "zařízení");
    }
}

TEST(WindowsReasons, NamesThatOnlyLookLikeDevicesAreSaved) {
    TempFolder folder;
    // These differ from a device name by a letter or a digit more, or by the digit 0 after LPT.
    for (const char* name : {"Contra.pds", "con2.pds", "COM10.pds", "nula.pds", "LPT0.pds"}) {
        SCOPED_TRACE(name);
        WriteFileAtomically(folder.Path() / name, Bytes{1, 2, 3});
        EXPECT_EQ(ReadBytes(folder.Path() / name), (Bytes{1, 2, 3}));
    }
}

using Clock = std::chrono::steady_clock;

class HeldFiles : public ::testing::Test {
protected:
    void SetUp() override { WriteBytes(table, old); }

    TempFolder folder;
    // Built from folder, so folder has to stay declared before it.
    std::filesystem::path table = folder.Path() / "Top10.sco";
    // Both contents are 280 bytes long and differ in every byte, so a comparison tells at once
    // which one the file holds.
    Bytes old = Bytes(280, 7);
    Bytes newer = Bytes(280, 9);
};

TEST_F(HeldFiles, AFileHeldForAMomentIsSavedOnceItIsFree) {
    HeldFile held(table, std::chrono::milliseconds(100));
    ASSERT_TRUE(held.Held()) << "the file was not held within 10 s";
    WriteFileAtomically(table, newer);
    EXPECT_EQ(ReadBytes(table), newer);
    // A single entry shows that the write left no helper file beside the table.
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"Top10.sco"}));
}

TEST_F(HeldFiles, AFileHeldLongerIsReportedAfterAboutASecondAndKeepsItsContent) {
    // The hold of 5 s has to outlast the writer's patience of about a second, or the write would
    // succeed.
    HeldFile held(table, std::chrono::seconds(5));
    ASSERT_TRUE(held.Held()) << "the file was not held within 10 s";
    const Clock::time_point start = Clock::now();
    ExpectNamedWithReason(FailureOf([&] { WriteFileAtomically(table, newer); }), table,
                          "soubor používá jiný program");
    const auto waited = Clock::now() - start;
    // Giving up before 700 ms means hardly any retrying; 4500 ms stays below the 5 s hold, so a
    // slower return would mean the writer sat the holder out.
    EXPECT_GE(waited, std::chrono::milliseconds(700)) << "tried again for about a second";
    EXPECT_LT(waited, std::chrono::milliseconds(4500)) << "never waited for the holder";
    EXPECT_EQ(ReadBytes(table), old);
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"Top10.sco"}));
}

TEST_F(HeldFiles, ATableHeldWithoutSharingDeletionIsRefusedBeforeTheNameIsAsked) {
    HeldFile held(table, std::chrono::seconds(5));
    ASSERT_TRUE(held.Held()) << "the file was not held within 10 s";
    ExpectNamedWithReason(FailureOf([&] { CheckWritable(table); }), table,
                          "soubor používá jiný program");
}

TEST_F(HeldFiles, AReadOnlyFileIsRefusedAtOnce) {
    // The checks after the write are EXPECTs, so a failed one still lets the test reach the last
    // line, which takes the attribute off again.
    ASSERT_NE(::SetFileAttributesW(table.c_str(), FILE_ATTRIBUTE_READONLY), 0);
    const Clock::time_point start = Clock::now();
    EXPECT_THROW(WriteFileAtomically(table, newer), PlatformError);
    // The limit lies below the 700 ms a held file has to take, so a write that retried here as it
    // does there would be noticed.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(600)) << "tried again";
    EXPECT_EQ(ReadBytes(table), old);
    ::SetFileAttributesW(table.c_str(), FILE_ATTRIBUTE_NORMAL);
}

} // namespace
} // namespace padanka::test

/*
 * Answers on Windows why a file cannot be read or written, by trying the operation and translating
 * the error code it leaves. An existing file is opened with the access in question and closed
 * again untouched; a folder is tested by creating a temporary file in it. A failed attempt's
 * GetLastError value goes through CzechWindowsReason, which searches the table here with the
 * shared ConditionOf and takes the wording from CzechText. An empty string means the attempt
 * succeeded.
 */
#include "platform/system/czech_reason.h"

#include "platform/system/file_condition.h"
#include "platform/system/windows_reason.h"

#include <windows.h>

namespace padanka {
namespace {

// Codes newer than the headers MinGW ships, as Windows documents them.
constexpr DWORD ElevationRequired = 740;
constexpr DWORD DiskQuotaExceeded = 1295;
constexpr DWORD VirusInfected = 225;
constexpr DWORD VirusDeleted = 226;
// Shares its text with ERROR_FILE_OFFLINE: either way the content is not on this computer now.
constexpr DWORD CloudProviderNotRunning = 362;

// Every code Windows answers reading, writing or replacing a file with, as
// far as the game can meet it.
constexpr SystemCode WindowsCodes[] = {
    {ERROR_FILE_NOT_FOUND, FileCondition::Missing},
    {ERROR_PATH_NOT_FOUND, FileCondition::Missing},
    {ERROR_INVALID_DRIVE, FileCondition::Missing},
    {ERROR_ACCESS_DENIED, FileCondition::NoPermission},
    {ERROR_NETWORK_ACCESS_DENIED, FileCondition::NoPermission},
    {ERROR_PRIVILEGE_NOT_HELD, FileCondition::NoPermission},
    {ElevationRequired, FileCondition::NoPermission},
    {ERROR_WRITE_PROTECT, FileCondition::ReadOnlyDisk},
    {ERROR_FILE_READ_ONLY, FileCondition::ReadOnlyDisk},
    {ERROR_DISK_FULL, FileCondition::DiskFull},
    {ERROR_HANDLE_DISK_FULL, FileCondition::DiskFull},
    {DiskQuotaExceeded, FileCondition::QuotaExhausted},
    {ERROR_NOT_ENOUGH_QUOTA, FileCondition::QuotaExhausted},
    {ERROR_DIRECTORY, FileCondition::NotAFolder},
    {ERROR_CRC, FileCondition::DiskFault},
    {ERROR_READ_FAULT, FileCondition::DiskFault},
    {ERROR_WRITE_FAULT, FileCondition::DiskFault},
    {ERROR_SEEK, FileCondition::DiskFault},
    {ERROR_SECTOR_NOT_FOUND, FileCondition::DiskFault},
    {ERROR_GEN_FAILURE, FileCondition::DiskFault},
    {ERROR_IO_DEVICE, FileCondition::DiskFault},
    {ERROR_FILE_CORRUPT, FileCondition::DiskFault},
    {ERROR_DISK_CORRUPT, FileCondition::DiskFault},
    {ERROR_FILENAME_EXCED_RANGE, FileCondition::NameTooLong},
    {ERROR_BUFFER_OVERFLOW, FileCondition::NameTooLong},
    {ERROR_TOO_MANY_OPEN_FILES, FileCondition::TooManyOpenFiles},
    {ERROR_FILE_TOO_LARGE, FileCondition::TooLarge},
    {ERROR_CANT_RESOLVE_FILENAME, FileCondition::TooManyLinks},
    {ERROR_FILE_EXISTS, FileCondition::AlreadyExists},
    {ERROR_ALREADY_EXISTS, FileCondition::AlreadyExists},
    {ERROR_SHARING_VIOLATION, FileCondition::HeldByAnotherProgram},
    {ERROR_LOCK_VIOLATION, FileCondition::HeldByAnotherProgram},
    {ERROR_USER_MAPPED_FILE, FileCondition::HeldByAnotherProgram},
    {ERROR_DRIVE_LOCKED, FileCondition::HeldByAnotherProgram},
    {ERROR_BAD_DEV_TYPE, FileCondition::DeviceName},
    {ERROR_BAD_DEVICE, FileCondition::DeviceName},
    {ERROR_INVALID_NAME, FileCondition::InvalidName},
    {ERROR_BAD_PATHNAME, FileCondition::InvalidName},
    {ERROR_INVALID_PARAMETER, FileCondition::InvalidName},
    {ERROR_NOT_READY, FileCondition::DriveNotReady},
    {ERROR_NO_MEDIA_IN_DRIVE, FileCondition::DriveNotReady},
    {ERROR_DEVICE_NOT_CONNECTED, FileCondition::DriveNotReady},
    {ERROR_DEV_NOT_EXIST, FileCondition::DriveNotReady},
    {ERROR_BAD_NETPATH, FileCondition::NetworkUnavailable},
    {ERROR_BAD_NET_NAME, FileCondition::NetworkUnavailable},
    {ERROR_NETNAME_DELETED, FileCondition::NetworkUnavailable},
    {ERROR_UNEXP_NET_ERR, FileCondition::NetworkUnavailable},
    {ERROR_NETWORK_UNREACHABLE, FileCondition::NetworkUnavailable},
    {ERROR_REM_NOT_LIST, FileCondition::NetworkUnavailable},
    {ERROR_NOT_ENOUGH_MEMORY, FileCondition::NotEnoughMemory},
    {ERROR_OUTOFMEMORY, FileCondition::NotEnoughMemory},
    {ERROR_NO_SYSTEM_RESOURCES, FileCondition::NotEnoughMemory},
    {ERROR_NOT_SUPPORTED, FileCondition::NotSupported},
    {ERROR_INVALID_FUNCTION, FileCondition::NotSupported},
    {ERROR_CALL_NOT_IMPLEMENTED, FileCondition::NotSupported},
    {VirusInfected, FileCondition::BlockedAsUnsafe},
    {VirusDeleted, FileCondition::BlockedAsUnsafe},
    {ERROR_FILE_OFFLINE, FileCondition::NotAvailableOffline},
    {CloudProviderNotRunning, FileCondition::NotAvailableOffline},
    {ERROR_DELETE_PENDING, FileCondition::BeingDeleted},
    {ERROR_FILE_INVALID, FileCondition::ChangedMeanwhile},
    {ERROR_CANT_ACCESS_FILE, FileCondition::CannotOpenLink},
    {ERROR_UNABLE_TO_REMOVE_REPLACED, FileCondition::OldFileNotReplaced},
    {ERROR_UNABLE_TO_MOVE_REPLACEMENT, FileCondition::NewContentNotMoved},
    {ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, FileCondition::OldFileSetAside},
};

// What Windows answers when a file is opened as a test of what the game will do.
std::string WhyOpenRefused(const std::filesystem::path& file, DWORD access) {
    // OPEN_EXISTING keeps the test from creating or emptying the file. All three sharing flags are
    // given so that the test does not itself clash with a program that already has the file open
    // for reading, writing or deletion; a sharing violation then comes from what that other
    // program refuses to share.
    const HANDLE handle =
        ::CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // The code is fetched before any other system call, since a later one could overwrite it.
        return CzechWindowsReason(::GetLastError());
    }
    ::CloseHandle(handle);
    return {};
}

} // namespace

// A code the game has not met is still told in Czech; its number lets a
// helper look it up.
std::string CzechWindowsReason(unsigned long code) {
    // Code 5, ERROR_ACCESS_DENIED, gives "chybí oprávnění"; an unlisted 9999 would give "chyba
    // systému Windows č. 9999". The result is never empty, which the functions below rely on, as
    // empty means success to their callers.
    if (const std::optional<FileCondition> condition = ConditionOf(WindowsCodes, code)) {
        return CzechText(*condition);
    }
    return "chyba systému Windows č. " + std::to_string(code);
}

// Meant for files: without FILE_FLAG_BACKUP_SEMANTICS Windows refuses to open a folder this way,
// and the answer would blame permissions. CzechReadFailure therefore sorts folders out before
// calling.
std::string WhyUnreadable(const std::filesystem::path& file) {
    return WhyOpenRefused(file, GENERIC_READ);
}

// Windows' access rules are lists that only the attempt itself reads right,
// so in a folder a file is made and removed again.
std::string WhyUnwritable(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_directory(file, error)) {
        // A path that is no folder, or whose kind cannot be told, is opened for writing, so the
        // reason comes from that attempt; the file's content stays as it was.
        return WhyOpenRefused(file, GENERIC_WRITE);
    }
    wchar_t probe[MAX_PATH + 1];
    // The 0 makes Windows choose an unused name and create the file, which is the actual test; any
    // other number would only compose a name without touching the folder. The function accepts
    // folder paths of at most MAX_PATH - 14 characters, that is 246, and returns 0 on failure.
    if (::GetTempFileNameW(file.c_str(), L"pad", 0, probe) == 0) {
        return CzechWindowsReason(::GetLastError());
    }
    ::DeleteFileW(probe);
    return {};
}

} // namespace padanka

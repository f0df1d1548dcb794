/*
 * Finds out why a file cannot be read or written by trying the operation on Windows. The error
 * codes of these trials go through CzechWindowsReason, which searches the table and falls back on
 * the system's own message, converted to UTF-8. Values of errno are a separate numbering and go
 * through CzechReason instead.
 */
#include "platform/system/czech_reason.h"

#include "platform/system/windows_reason.h"

#include <array>
#include <cerrno>
#include <windows.h>

namespace padanka {
namespace {

struct KnownCause {
    DWORD Code;
    const char* Reason;
};

// Windows tells apart cases that are one to the player, so several codes share a text.
constexpr std::array<KnownCause, 17> KnownCauses{{
    {ERROR_FILE_NOT_FOUND, "soubor neexistuje"},
    {ERROR_PATH_NOT_FOUND, "soubor neexistuje"},
    {ERROR_INVALID_DRIVE, "soubor neexistuje"},
    {ERROR_ACCESS_DENIED, "chybí oprávnění"},
    {ERROR_WRITE_PROTECT, "disk je jen pro čtení"},
    {ERROR_DISK_FULL, "na disku není místo"},
    {ERROR_HANDLE_DISK_FULL, "na disku není místo"},
    {ERROR_SHARING_VIOLATION, "soubor používá jiný program"},
    {ERROR_LOCK_VIOLATION, "soubor používá jiný program"},
    {ERROR_USER_MAPPED_FILE, "soubor používá jiný program"},
    {ERROR_DIRECTORY, "část cesty není složka"},
    {ERROR_FILENAME_EXCED_RANGE, "název je příliš dlouhý"},
    {ERROR_TOO_MANY_OPEN_FILES, "otevřeno příliš mnoho souborů"},
    {ERROR_CRC, "chyba disku při čtení nebo zápisu"},
    {ERROR_READ_FAULT, "chyba disku při čtení nebo zápisu"},
    {ERROR_WRITE_FAULT, "chyba disku při čtení nebo zápisu"},
    {ERROR_CANT_RESOLVE_FILENAME, "příliš mnoho symbolických odkazů"},
}};

std::string WindowsText(DWORD code) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER Windows allocates the text and stores its address in text, hence the
    // cast and the LocalFree. On failure text stays null and length is 0, which makes wide empty.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring wide(text != nullptr ? text : L"", length);
    ::LocalFree(text);
    // System messages end in a full stop and a line break: "Access is denied.\r\n" loses three
    // characters and can then close a composed message.
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.')) {
        wide.pop_back();
    }
    if (wide.empty()) {
        return "chyba systému Windows " + std::to_string(code);
    }
    // The first call only measures. As the source length is given, no terminating null is counted,
    // and bytes is exactly the size of the result.
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0,
                                            nullptr, nullptr);
    std::string utf8(std::size_t(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), bytes, nullptr,
                          nullptr);
    return utf8;
}

// What Windows answers when a file is opened as a test of what the game will do.
std::string OpenFailure(const std::filesystem::path& file, DWORD access, DWORD flags) {
    // Sharing all three kinds of access lets the test succeed beside programs that have the file
    // open, unless their own mode forbids it. OPEN_EXISTING neither creates nor empties a file, so
    // a test for writing leaves its contents alone.
    const HANDLE handle =
        ::CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return CzechWindowsReason(::GetLastError());
    }
    ::CloseHandle(handle);
    return {};
}

} // namespace

std::string CzechWindowsReason(unsigned long code) {
    for (const KnownCause& cause : KnownCauses) {
        if (cause.Code == code) {
            return cause.Reason;
        }
    }
    return WindowsText(code);
}

const char* SystemOnlyCzechReason(int) {
    return nullptr;
}

std::string CzechReadFailure(const std::filesystem::path& file) {
    std::error_code error;
    // Asked first, because CreateFileW opened this way refuses a folder with "access denied", and
    // the player would be told of a missing permission.
    if (std::filesystem::is_directory(file, error)) {
        return CzechReason(EISDIR);
    }
    return OpenFailure(file, GENERIC_READ, FILE_ATTRIBUTE_NORMAL);
}

// A folder is judged by whether a file can be made in it.
std::string CzechWriteFailure(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    std::error_code error;
    while (!std::filesystem::exists(target, error) && target != target.parent_path()) {
        target = target.parent_path();
    }
    if (!std::filesystem::is_directory(target, error)) {
        return OpenFailure(target, GENERIC_WRITE, FILE_ATTRIBUTE_NORMAL);
    }
    wchar_t probe[MAX_PATH + 1];
    // Given 0, GetTempFileNameW picks an unused name and creates the file, so success shows that
    // the folder takes new files; the probe must then be deleted.
    if (::GetTempFileNameW(target.c_str(), L"pad", 0, probe) == 0) {
        return CzechWindowsReason(::GetLastError());
    }
    ::DeleteFileW(probe);
    return {};
}

} // namespace padanka

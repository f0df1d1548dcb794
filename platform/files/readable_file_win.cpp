/*
 * Reads plain files through a Win32 handle, kept as an integer so the class needs no Windows
 * header. The constructor opens and checks it, ReadUpTo moves its position forward, and the
 * destructor closes it.
 */
#include "platform/files/readable_file.h"

#include "platform/system/czech_reason.h"
#include "platform/system/error.h"
#include "platform/system/windows_reason.h"

#include <algorithm>
#include <cerrno>
#include <windows.h>

namespace padanka {

// Shared for deleting too, so the game reading a file never keeps another
// program from replacing it.
ReadableFile::ReadableFile(const std::filesystem::path& file)
    : file_(file), handle_(std::intptr_t(INVALID_HANDLE_VALUE)) {
    // CreateFileW refuses a folder with a plain "access denied", so folders are caught first to
    // give the true reason. If this check itself fails it answers false, and the open below
    // reports the error.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        throw PlatformError(OpenFailure, file, CzechReason(EISDIR));
    }
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw PlatformError(OpenFailure, file, CzechWindowsReason(::GetLastError()));
    }
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        throw PlatformError(OpenFailure, file, "není to soubor");
    }
    handle_ = std::intptr_t(handle);
}

ReadableFile::~ReadableFile() {
    ::CloseHandle(HANDLE(handle_));
}

std::uintmax_t ReadableFile::Size() const {
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(HANDLE(handle_), &size) == 0) {
        throw PlatformError(OpenFailure, file_, CzechWindowsReason(::GetLastError()));
    }
    return std::uintmax_t(size.QuadPart);
}

std::size_t ReadableFile::ReadUpTo(Bytes& bytes) {
    std::size_t read = 0;
    while (read < bytes.size()) {
        DWORD got = 0;
        // ReadFile takes a 32-bit count, so a large buffer is filled in pieces of at most 1 GiB:
        // 2.5 GiB left is asked for as 1, 1 and 0.5.
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size() - read, 1u << 30));
        if (::ReadFile(HANDLE(handle_), bytes.data() + read, chunk, &got, nullptr) == 0) {
            throw PlatformError(ReadFailure, file_, CzechWindowsReason(::GetLastError()));
        }
        if (got == 0) {
            break;
        }
        read += got;
    }
    return read;
}

} // namespace padanka

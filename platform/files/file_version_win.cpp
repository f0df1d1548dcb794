/*
 * Opens the file for its attributes alone and packs what Windows reports into a FileVersion.
 */
#include "platform/files/file_version.h"

#include <windows.h>

namespace padanka {
namespace {

// Widened before the shift, which would otherwise push a 32-bit value out whole: high 1 and low 5
// give 4294967301.
std::uint64_t Joined(DWORD high, DWORD low) {
    return (std::uint64_t(high) << 32) | low;
}

} // namespace

std::optional<FileVersion> CurrentFileVersion(const std::filesystem::path& file) {
    // Sharing reads, writes and deletion keeps this short look from blocking another program's
    // work on the file.
    const HANDLE handle = ::CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    // The result is kept so that the handle is closed before either return.
    const bool known = ::GetFileInformationByHandle(handle, &info) != 0;
    ::CloseHandle(handle);
    if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    return FileVersion{
        {info.dwVolumeSerialNumber, Joined(info.nFileIndexHigh, info.nFileIndexLow),
         Joined(info.nFileSizeHigh, info.nFileSizeLow),
         Joined(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime),
         Joined(info.ftCreationTime.dwHighDateTime, info.ftCreationTime.dwLowDateTime), 0}};
}

} // namespace padanka

#include "platform/files/atomic_write_steps.h"

#include "platform/system/czech_reason.h"
#include "platform/system/error.h"
#include "platform/system/windows_reason.h"

#include <algorithm>
#include <cerrno>
#include <cwctype>
#include <string>
#include <windows.h>

namespace padanka {
namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

[[noreturn]] void FailWriting(const std::filesystem::path& file, DWORD failure) {
    throw PlatformError(WriteFailure, file, CzechWindowsReason(failure));
}

HANDLE HandleOf(const WritableFile& output) {
    return reinterpret_cast<HANDLE>(output.Handle());
}

WritableFile Opened(HANDLE handle) {
    return WritableFile(reinterpret_cast<std::intptr_t>(handle));
}

// Windows opens these names as devices in every folder, whatever follows the
// first dot, and ignores spaces and dots at the end of the stem.
bool IsDeviceName(const std::filesystem::path& target) {
    std::wstring stem = target.filename().wstring();
    stem = stem.substr(0, stem.find(L'.'));
    while (!stem.empty() && stem.back() == L' ') {
        stem.pop_back();
    }
    for (wchar_t& letter : stem) {
        letter = wchar_t(std::towupper(letter));
    }
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
        if (stem == device) {
            return true;
        }
    }
    return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) &&
           stem[3] >= L'1' && stem[3] <= L'9';
}

bool WriteAll(HANDLE handle, const Bytes& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        DWORD count = 0;
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        if (::WriteFile(handle, bytes.data() + written, chunk, &count, nullptr) == 0) {
            return false;
        }
        written += count;
    }
    return true;
}

} // namespace

bool WritableFile::Close() {
    const HANDLE handle = reinterpret_cast<HANDLE>(std::exchange(handle_, Closed));
    return handle == INVALID_HANDLE_VALUE || ::CloseHandle(handle) != 0;
}

void CheckOpensForWriting(const std::filesystem::path& file) {
    const WritableFile output =
        Opened(::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!output.IsOpen()) {
        FailWriting(file, ::GetLastError());
    }
}

// A read-only file is refused, as Windows would refuse to replace it. The
// replaced file's attributes and security are kept by ReplaceFileW itself.
std::optional<ReplacedFile> InspectReplaced(const std::filesystem::path& target,
                                            const std::filesystem::path& file) {
    if (IsDeviceName(target)) {
        FailWriting(file, ERROR_BAD_DEVICE);
    }
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return std::nullopt;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        throw PlatformError(WriteFailure, file, CzechReason(EISDIR));
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        FailWriting(file, ERROR_ACCESS_DENIED);
    }
    return ReplacedFile{};
}

WritableFile CreateExclusively(const std::filesystem::path& path,
                               const std::optional<ReplacedFile>&,
                               const std::filesystem::path& file) {
    WritableFile output = Opened(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!output.IsOpen() && ::GetLastError() != ERROR_FILE_EXISTS) {
        FailWriting(file, ::GetLastError());
    }
    return output;
}

void WriteAndFlush(WritableFile& output, const Bytes& bytes, const std::filesystem::path& file) {
    if (!WriteAll(HandleOf(output), bytes) || ::FlushFileBuffers(HandleOf(output)) == 0) {
        const DWORD failure = ::GetLastError();
        output.Close();
        FailWriting(file, failure);
    }
    if (!output.Close()) {
        FailWriting(file, ::GetLastError());
    }
}

void Replace(const std::filesystem::path& temporary, const std::filesystem::path& target,
             bool replacing, const std::filesystem::path& file) {
    const bool moved =
        replacing ? ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                   REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                  : ::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    if (!moved) {
        FailWriting(file, ::GetLastError());
    }
}

void RemoveQuietly(const std::filesystem::path& path) noexcept {
    ::DeleteFileW(path.c_str());
}

} // namespace padanka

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
// first dot and with spaces before it.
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

// Why the file cannot be opened with the right to delete it, which replacing it
// needs; 0 when it can.
DWORD DeleteRefusal(const std::filesystem::path& target) {
    const HANDLE handle = ::CreateFileW(target.c_str(), DELETE, ShareAll, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return ::GetLastError();
    }
    ::CloseHandle(handle);
    return 0;
}

// Access is denied to a file held open as well as to a real refusal: a
// read-only file, or no right to replace it.
bool RefusedForGood(const std::filesystem::path& target) {
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return true;
    }
    return DeleteRefusal(target) == ERROR_ACCESS_DENIED;
}

// Whether another program, a virus scanner or the search indexer, holds the
// file just written or the one it replaces for a moment.
bool HeldForAMoment(DWORD failure, const std::filesystem::path& target) {
    switch (failure) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_DELETE_PENDING:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        return true;
    case ERROR_ACCESS_DENIED:
        return !RefusedForGood(target);
    default:
        return false;
    }
}

bool ReplaceOnce(const std::filesystem::path& temporary, const std::filesystem::path& target,
                 bool replacing) {
    return replacing
               ? ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
               : ::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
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

// The replace needs the right to delete the file, which another program that
// holds it without sharing it for deleting refuses.
void CheckOpensForWriting(const std::filesystem::path& file) {
    const WritableFile output =
        Opened(::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, ShareAll, nullptr,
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

// As SQLite does on Windows: up to ten tries, each wait 20 ms longer than the
// last, so a file held for up to about a second is still saved. A replaced
// file still held is not handed to ReplaceFileW, which would only fail again.
void Replace(const std::filesystem::path& temporary, const std::filesystem::path& target,
             bool replacing, const std::filesystem::path& file) {
    constexpr int Tries = 10;
    constexpr DWORD WaitStepMs = 20;
    for (int tried = 1;; ++tried) {
        DWORD failure = replacing ? DeleteRefusal(target) : 0;
        if (failure == 0) {
            if (ReplaceOnce(temporary, target, replacing)) {
                return;
            }
            failure = ::GetLastError();
        }
        if (tried == Tries || !HeldForAMoment(failure, target)) {
            FailWriting(file, failure);
        }
        ::Sleep(WaitStepMs * DWORD(tried));
    }
}

void RemoveQuietly(const std::filesystem::path& path) noexcept {
    ::DeleteFileW(path.c_str());
}

} // namespace padanka

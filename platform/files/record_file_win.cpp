/*
 * Reads files and replaces their content through Win32 calls. A write runs in a fixed order:
 * PlanWrite finds the real target and refuses it early, old leftovers are cleared, a new temporary
 * file beside the target is filled, flushed and closed, and only then is it moved into place.
 * CheckWritable goes through the same planning and creation without touching the target's content.
 * ReadableFile keeps its handle as an integer and reads in a loop until the buffer is full or the
 * file ends.
 */
#include "platform/files/record_file.h"

#include "platform/files/readable_file.h"
#include "platform/files/save_temporary.h"
#include "platform/system/czech_reason.h"
#include "platform/system/error.h"
#include "platform/system/windows_reason.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <windows.h>

namespace padanka {
namespace {

constexpr int TemporaryAttempts = 100;
// Other programs may go on reading, writing, renaming or deleting a file while it is open here.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Closes a handle however the function using it ends.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // The member is emptied before the handle is closed, so a second call, or the destructor after
    // an explicit Close, does nothing and counts as success.
    bool Close() {
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        return handle == INVALID_HANDLE_VALUE || ::CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

// Removes the temporary file again unless it has been moved into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!committed_) {
            ::DeleteFileW(path_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Committed() { committed_ = true; }

private:
    std::filesystem::path path_;
    bool committed_ = false;
};

// Must directly follow the failed call, since a further Win32 call in between could overwrite the
// error it reports.
[[noreturn]] void FailWriting(const std::filesystem::path& file) {
    throw PlatformError(WriteFailure, file, CzechWindowsReason(::GetLastError()));
}

// What a write of file will do, found out before anything is written: the
// file it really replaces, and whether there is one. A read-only file is
// refused, as Windows would refuse to replace it.
struct WritePlan {
    std::filesystem::path Target;
    bool Replacing = false;
};

WritePlan PlanWrite(const std::filesystem::path& file) {
    WritePlan plan;
    plan.Target = SaveTarget(file);
    const DWORD attributes = ::GetFileAttributesW(plan.Target.c_str());
    // A failed query also lands here when the file exists but cannot be examined. It then counts
    // as new, and the move at the end of the write, which has no replace flag, fails rather than
    // overwrite it.
    plan.Replacing = attributes != INVALID_FILE_ATTRIBUTES;
    if (plan.Replacing && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        throw PlatformError(WriteFailure, file, CzechReason(EISDIR));
    }
    if (plan.Replacing && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        throw PlatformError(WriteFailure, file, CzechWindowsReason(ERROR_ACCESS_DENIED));
    }
    return plan;
}

// Tries up to TemporaryAttempts names and leaves the last one tried in created. CREATE_NEW refuses
// a name that exists, so a file of another save is not opened by chance; only that refusal leads
// to another try, and a different error is thrown at once.
HANDLE CreateTemporary(const std::filesystem::path& target, const std::filesystem::path& file,
                       std::filesystem::path& created) {
    for (int attempt = 0; attempt < TemporaryAttempts; ++attempt) {
        created = NewSaveTemporaryPath(target);
        const HANDLE handle = ::CreateFileW(created.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            return handle;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) {
            FailWriting(file);
        }
    }
    throw PlatformError(WriteFailure, file, CzechWindowsReason(ERROR_FILE_EXISTS));
}

bool WriteAll(HANDLE handle, const Bytes& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        DWORD count = 0;
        // WriteFile takes a 32-bit count, so large content goes in pieces of at most 1 GiB: 2.5
        // GiB is written as 1, 1 and 0.5.
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        if (::WriteFile(handle, bytes.data() + written, chunk, &count, nullptr) == 0) {
            return false;
        }
        written += count;
    }
    return true;
}

} // namespace

ReadableFile::ReadableFile(const std::filesystem::path& file)
    : file_(file), handle_(std::intptr_t(INVALID_HANDLE_VALUE)) {
    std::error_code error;
    // CreateFileW would refuse a folder too, but with a general "access denied". An error of this
    // query is ignored, as the open below reports a missing file itself.
    if (std::filesystem::is_directory(file, error)) {
        throw PlatformError(OpenFailure, file, CzechReason(EISDIR));
    }
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ, ShareAll, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw PlatformError(OpenFailure, file, CzechWindowsReason(::GetLastError()));
    }
    // Pipes and consoles can be opened by name as well. The destructor does not run when a
    // constructor throws, so the handle is closed by hand first.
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

// Returns less than the buffer's size only when the file ends first, and leaves the size of bytes
// as it is. With a 10-byte file and a buffer of 16, the first read can give 10, the next gives 0,
// and 10 is returned.
std::size_t ReadableFile::ReadUpTo(Bytes& bytes) {
    std::size_t read = 0;
    while (read < bytes.size()) {
        DWORD got = 0;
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

// Asks what the write will need: the file itself open for writing, and a
// temporary file beside its target (made and removed again).
void CheckWritable(const std::filesystem::path& file) {
    // OPEN_EXISTING neither creates a missing file nor empties an existing one, so the check
    // leaves the content as it was.
    const Handle output(::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!output.Valid()) {
        FailWriting(file);
    }
    const WritePlan plan = PlanWrite(file);
    std::filesystem::path created;
    const Handle probe(CreateTemporary(plan.Target, file, created));
    const TemporaryFile removed(created);
}

// The new content is flushed to the disk before it replaces the old file;
// ReplaceFileW keeps the replaced file's attributes and security, as a save
// on Linux keeps the mode and owner.
void WriteFileAtomically(const std::filesystem::path& file, const Bytes& bytes) {
    const WritePlan plan = PlanWrite(file);
    // Comes before this save's own temporary file is made, since its name would match the
    // leftovers' pattern too.
    RemoveSaveLeftovers(plan.Target);
    std::filesystem::path created;
    Handle output(CreateTemporary(plan.Target, file, created));
    TemporaryFile temporary(created);
    // Stops at the first step that fails, so the error reported is that step's. Close belongs here
    // because the file was opened without sharing and could not be moved while still open.
    if (!WriteAll(output.Get(), bytes) || ::FlushFileBuffers(output.Get()) == 0 ||
        !output.Close()) {
        FailWriting(file);
    }
    // ReplaceFileW needs an existing target, so a new file is moved instead. Attributes or access
    // rights that cannot be carried over do not fail the save.
    const bool moved = plan.Replacing
                           ? ::ReplaceFileW(plan.Target.c_str(), temporary.Path().c_str(), nullptr,
                                            REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                           : ::MoveFileExW(temporary.Path().c_str(), plan.Target.c_str(),
                                           MOVEFILE_WRITE_THROUGH) != 0;
    if (!moved) {
        FailWriting(file);
    }
    temporary.Committed();
}

} // namespace padanka

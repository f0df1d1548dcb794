#include "platform/files/record_file.h"

#include "platform/files/readable_file.h"
#include "platform/files/save_temporary.h"
#include "platform/system/czech_reason.h"
#include "platform/system/error.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace padanka {
namespace {

constexpr int TemporaryAttempts = 100;

// Closes a file descriptor however the function using it ends.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { Close(); }
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return descriptor_; }
    bool Close() {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return descriptor < 0 || ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

// Removes the temporary file again unless it has been renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!committed_) {
            ::unlink(path_.c_str());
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

bool WriteAll(int descriptor, const Bytes& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno != EINTR) {
            return false;
        }
        written += count > 0 ? std::size_t(count) : 0;
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    return target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
}

// In a folder with the sticky bit (as /tmp) only the owner of a file, the owner
// of the folder or root may rename another file over it.
bool StickyFolderForbidsReplacing(const std::filesystem::path& target,
                                  const struct stat& replaced) {
    struct stat folder {};
    if (::stat(FolderOf(target).c_str(), &folder) != 0 || (folder.st_mode & S_ISVTX) == 0) {
        return false;
    }
    const uid_t user = ::geteuid();
    return user != 0 && replaced.st_uid != user && folder.st_uid != user;
}

// What a write of file will do, found out before anything is written: the file
// it really replaces, and that file's state. Throws PlatformError naming file
// when the replacement could not be made.
struct WritePlan {
    std::filesystem::path Target;
    bool Replacing = false;
    struct stat Replaced {};
};

WritePlan PlanWrite(const std::filesystem::path& file) {
    WritePlan plan;
    plan.Target = SaveTarget(file);
    plan.Replacing = ::stat(plan.Target.c_str(), &plan.Replaced) == 0;
    if (plan.Replacing && ::access(plan.Target.c_str(), W_OK) != 0) {
        throw PlatformError(WriteFailure, file, CzechReason(errno));
    }
    if (plan.Replacing && StickyFolderForbidsReplacing(plan.Target, plan.Replaced)) {
        throw PlatformError(WriteFailure, file, CzechReason(EPERM));
    }
    return plan;
}

// Created with the mode a new file gets (the umask applies), or private until
// it has been given the mode of the file it replaces.
int CreateTemporary(const std::filesystem::path& target, bool replacing,
                    const std::filesystem::path& file, std::filesystem::path& created) {
    for (int attempt = 0; attempt < TemporaryAttempts; ++attempt) {
        created = NewSaveTemporaryPath(target);
        const int descriptor = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                      replacing ? 0600 : 0666);
        if (descriptor >= 0) {
            return descriptor;
        }
        if (errno != EEXIST) {
            throw PlatformError(WriteFailure, file, CzechReason(errno));
        }
    }
    throw PlatformError(WriteFailure, file, CzechReason(EEXIST));
}

// The owner can only be handed on by root, but any member of the file's group
// may keep the group, so a table shared by a group stays shared. Some file
// systems keep neither: all of it is best effort, as an editor saving the file
// does. The mode comes last, since changing the owner can clear its set-id bits.
void TakeOwnerAndMode(int descriptor, const struct stat& replaced) {
    if (::fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0) {
        [[maybe_unused]] const int group = ::fchown(descriptor, uid_t(-1), replaced.st_gid);
    }
    [[maybe_unused]] const int mode = ::fchmod(descriptor, replaced.st_mode & 07777);
}

// So the rename outlasts a power cut; where a folder cannot be synced, the
// save has happened all the same.
void SyncFolder(const std::filesystem::path& target) {
    Descriptor descriptor(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() >= 0) {
        ::fsync(descriptor.Get());
    }
}

} // namespace

// Non-blocking, so a pipe or device in place of the file cannot hold the game.
ReadableFile::ReadableFile(const std::filesystem::path& file)
    : file_(file), handle_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (handle_ < 0) {
        throw PlatformError(OpenFailure, file, CzechReason(errno));
    }
    struct stat status {};
    if (::fstat(int(handle_), &status) != 0) {
        const int failure = errno;
        ::close(int(handle_));
        throw PlatformError(OpenFailure, file, CzechReason(failure));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(int(handle_));
        throw PlatformError(OpenFailure, file,
                            S_ISDIR(status.st_mode) ? CzechReason(EISDIR) : "není to soubor");
    }
}

ReadableFile::~ReadableFile() {
    ::close(int(handle_));
}

std::uintmax_t ReadableFile::Size() const {
    struct stat status {};
    if (::fstat(int(handle_), &status) != 0) {
        throw PlatformError(OpenFailure, file_, CzechReason(errno));
    }
    return std::uintmax_t(status.st_size);
}

std::size_t ReadableFile::ReadUpTo(Bytes& bytes) {
    std::size_t read = 0;
    while (read < bytes.size()) {
        const ssize_t got = ::read(int(handle_), bytes.data() + read, bytes.size() - read);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw PlatformError(ReadFailure, file_, CzechReason(errno));
        }
        if (got == 0) {
            break;
        }
        read += std::size_t(got);
    }
    return read;
}

// Asks what the write will need: the file itself, a temporary file beside its
// target (made and removed again) and the right to rename over the target.
void CheckWritable(const std::filesystem::path& file) {
    const Descriptor output(::open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (output.Get() < 0) {
        throw PlatformError(WriteFailure, file, CzechReason(errno));
    }
    const WritePlan plan = PlanWrite(file);
    std::filesystem::path created;
    const Descriptor probe(CreateTemporary(plan.Target, true, file, created));
    const TemporaryFile removed(created);
}

void WriteFileAtomically(const std::filesystem::path& file, const Bytes& bytes) {
    const WritePlan plan = PlanWrite(file);
    RemoveSaveLeftovers(plan.Target);
    std::filesystem::path created;
    Descriptor output(CreateTemporary(plan.Target, plan.Replacing, file, created));
    TemporaryFile temporary(created);
    if (plan.Replacing) {
        TakeOwnerAndMode(output.Get(), plan.Replaced);
    }
    if (!WriteAll(output.Get(), bytes) || ::fsync(output.Get()) != 0 || !output.Close()) {
        throw PlatformError(WriteFailure, file, CzechReason(errno));
    }
    if (::rename(temporary.Path().c_str(), plan.Target.c_str()) != 0) {
        throw PlatformError(WriteFailure, file, CzechReason(errno));
    }
    temporary.Committed();
    SyncFolder(plan.Target);
}

} // namespace padanka

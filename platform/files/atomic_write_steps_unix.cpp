#include "platform/files/atomic_write_steps.h"

#include "platform/system/czech_reason.h"
#include "platform/system/error.h"
#include "platform/system/file_condition.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace padanka {
namespace {

[[noreturn]] void FailWriting(const std::filesystem::path& file, int failure) {
    throw PlatformError(WriteFailure, file, CzechReason(failure));
}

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

// The owner can only be handed on by root, but any member of the file's group
// may keep the group, so a table shared by a group stays shared. Some file
// systems keep neither: all of it is best effort, as an editor saving the file
// does. The mode comes last, since changing the owner can clear its set-id bits.
void TakeOwnerAndMode(int descriptor, const ReplacedFile& replaced) {
    if (::fchown(descriptor, uid_t(replaced.Owner), gid_t(replaced.Group)) != 0) {
        [[maybe_unused]] const int group = ::fchown(descriptor, uid_t(-1), gid_t(replaced.Group));
    }
    [[maybe_unused]] const int mode = ::fchmod(descriptor, mode_t(replaced.Mode & 07777));
}

// So the rename outlasts a power cut; where a folder cannot be synced, the
// save has happened all the same.
void SyncFolder(const std::filesystem::path& target) {
    const int descriptor = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

bool WritableFile::Close() {
    const int descriptor = int(std::exchange(handle_, Closed));
    return descriptor < 0 || ::close(descriptor) == 0;
}

void CheckOpensForWriting(const std::filesystem::path& file) {
    WritableFile output(::open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (!output.IsOpen()) {
        FailWriting(file, errno);
    }
}

std::optional<ReplacedFile> InspectReplaced(const std::filesystem::path& target,
                                            const std::filesystem::path& file) {
    struct stat replaced {};
    if (::stat(target.c_str(), &replaced) != 0) {
        return std::nullopt;
    }
    if (const std::string refused = WhyUnwritable(target); !refused.empty()) {
        throw PlatformError(WriteFailure, file, refused);
    }
    if (StickyFolderForbidsReplacing(target, replaced)) {
        FailWriting(file, EPERM);
    }
    return ReplacedFile{replaced.st_mode, replaced.st_uid, replaced.st_gid};
}

// A new file gets the mode the umask allows.
WritableFile CreateExclusively(const std::filesystem::path& path,
                               const std::optional<ReplacedFile>& replaced,
                               const std::filesystem::path& file) {
    WritableFile output(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaced ? 0600 : 0666));
    if (!output.IsOpen() && errno != EEXIST) {
        FailWriting(file, errno);
    }
    if (output.IsOpen() && replaced) {
        TakeOwnerAndMode(int(output.Handle()), *replaced);
    }
    return output;
}

void WriteAndFlush(WritableFile& output, const Bytes& bytes, const std::filesystem::path& file) {
    if (!WriteAll(int(output.Handle()), bytes) || ::fsync(int(output.Handle())) != 0) {
        const int failure = errno;
        output.Close();
        FailWriting(file, failure);
    }
    if (!output.Close()) {
        FailWriting(file, errno);
    }
}

void Replace(const std::filesystem::path& temporary, const std::filesystem::path& target, bool,
             const std::filesystem::path& file) {
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        FailWriting(file, errno);
    }
    SyncFolder(target);
}

void RemoveQuietly(const std::filesystem::path& path) noexcept {
    ::unlink(path.c_str());
}

} // namespace padanka

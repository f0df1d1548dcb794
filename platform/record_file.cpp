#include "platform/record_file.h"

#include "platform/czech_reason.h"
#include "platform/error.h"
#include "platform/save_temporary.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace padanka {
namespace {

constexpr const char* WriteFailure = "Nelze zapsat soubor";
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

// A link is saved through, as editing the file in place would: the link stays.
std::filesystem::path ResolveLink(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_symlink(file, error)) {
        std::filesystem::path target = std::filesystem::canonical(file, error);
        if (!error) {
            return target;
        }
    }
    return file;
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

// The owner can only be handed on by root and some file systems keep none:
// both are best effort, as an editor saving the file does.
void TakeOwnerAndMode(int descriptor, const struct stat& replaced) {
    [[maybe_unused]] const int owner = ::fchown(descriptor, replaced.st_uid, replaced.st_gid);
    [[maybe_unused]] const int mode = ::fchmod(descriptor, replaced.st_mode & 07777);
}

// So the rename outlasts a power cut; where a folder cannot be synced, the
// save has happened all the same.
void SyncFolder(const std::filesystem::path& target) {
    const std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.Get() >= 0) {
        ::fsync(descriptor.Get());
    }
}

// Non-blocking, so a pipe or device in place of the file cannot hold the game.
Descriptor OpenRegularFile(const std::filesystem::path& file) {
    Descriptor input(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (input.Get() < 0) {
        throw PlatformError("Nelze otevřít soubor", file, CzechReason(errno));
    }
    struct stat status {};
    if (::fstat(input.Get(), &status) != 0) {
        throw PlatformError("Nelze otevřít soubor", file, CzechReason(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        throw PlatformError("Nelze otevřít soubor", file,
                            S_ISDIR(status.st_mode) ? CzechReason(EISDIR) : "není to soubor");
    }
    return input;
}

// Reads until the buffer is full or the file ends; answers the bytes read.
std::size_t ReadUpTo(const Descriptor& input, const std::filesystem::path& file, Bytes& bytes) {
    std::size_t read = 0;
    while (read < bytes.size()) {
        const ssize_t got = ::read(input.Get(), bytes.data() + read, bytes.size() - read);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw PlatformError("Nelze číst soubor", file, CzechReason(errno));
        }
        if (got == 0) {
            break;
        }
        read += std::size_t(got);
    }
    return read;
}

} // namespace

Bytes ReadFileStart(const std::filesystem::path& file, std::size_t count) {
    const Descriptor input = OpenRegularFile(file);
    Bytes bytes(count);
    const std::size_t read = ReadUpTo(input, file, bytes);
    if (read < count) {
        throw PlatformError("Soubor je příliš krátký", file,
                            "má " + std::to_string(read) + " bajtů, očekáváno " +
                                std::to_string(count));
    }
    return bytes;
}

Bytes ReadWholeFile(const std::filesystem::path& file, std::size_t largest) {
    const Descriptor input = OpenRegularFile(file);
    struct stat status {};
    if (::fstat(input.Get(), &status) != 0) {
        throw PlatformError("Nelze otevřít soubor", file, CzechReason(errno));
    }
    if (std::uintmax_t(status.st_size) > largest) {
        throw PlatformError("Soubor je příliš velký", file,
                            "má " + std::to_string(status.st_size) + " bajtů, nejvýše smí mít " +
                                std::to_string(largest));
    }
    Bytes bytes(std::size_t(status.st_size));
    bytes.resize(ReadUpTo(input, file, bytes));
    return bytes;
}

void CheckWritable(const std::filesystem::path& file) {
    const Descriptor output(::open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (output.Get() < 0) {
        throw PlatformError(WriteFailure, file, CzechReason(errno));
    }
}

void WriteFileAtomically(const std::filesystem::path& file, const Bytes& bytes) {
    const std::filesystem::path target = ResolveLink(file);
    struct stat replaced {};
    const bool replacing = ::stat(target.c_str(), &replaced) == 0;
    if (replacing && ::access(target.c_str(), W_OK) != 0) {
        throw PlatformError(WriteFailure, file, CzechReason(errno));
    }
    RemoveSaveLeftovers(target);
    std::filesystem::path created;
    Descriptor output(CreateTemporary(target, replacing, file, created));
    TemporaryFile temporary(created);
    if (replacing) {
        TakeOwnerAndMode(output.Get(), replaced);
    }
    if (!WriteAll(output.Get(), bytes) || ::fsync(output.Get()) != 0 || !output.Close()) {
        throw PlatformError(WriteFailure, file, CzechReason(errno));
    }
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) {
        throw PlatformError(WriteFailure, file, CzechReason(errno));
    }
    temporary.Committed();
    SyncFolder(target);
}

} // namespace padanka

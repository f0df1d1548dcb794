/*
 * Reads plain files through a POSIX descriptor that the constructor opens and checks and the
 * destructor closes. ReadUpTo moves the descriptor's position, so a second call goes on where the
 * first stopped; Size leaves it alone.
 */
#include "platform/files/readable_file.h"

#include "platform/system/czech_reason.h"
#include "platform/system/error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace padanka {

// Non-blocking, so a pipe or device in place of the file cannot hold the game.
ReadableFile::ReadableFile(const std::filesystem::path& file)
    : file_(file), handle_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (handle_ < 0) {
        throw PlatformError(OpenFailure, file, CzechReason(errno));
    }
    struct stat status {};
    // No destructor runs for an object whose constructor throws, so both failures below close the
    // descriptor themselves; errno is saved first because close may change it.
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
        // A signal that came before any byte was read is no failure, so the same read is tried
        // again.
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

} // namespace padanka

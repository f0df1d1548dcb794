/*
 * Takes a file's marks from one stat call, which follows a link to its target.
 */
#include "platform/files/file_version.h"

#include <sys/stat.h>

namespace padanka {

std::optional<FileVersion> CurrentFileVersion(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // Seconds and nanoseconds become one number, 2 s and 5 ns giving 2000000005, so changes within
    // one second can differ.
    const auto nanoseconds = [](const timespec& time) {
        return std::uint64_t(time.tv_sec) * 1000000000u + std::uint64_t(time.tv_nsec);
    };
    return FileVersion{{std::uint64_t(status.st_dev), std::uint64_t(status.st_ino),
                        std::uint64_t(status.st_size), nanoseconds(status.st_mtim),
                        nanoseconds(status.st_ctim), 0}};
}

} // namespace padanka

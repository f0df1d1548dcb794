#include "platform/system/czech_reason.h"

#include "platform/system/file_condition.h"

#include <cerrno>
#include <unistd.h>

namespace padanka {
namespace {

// access() answers for the real user, as the kernel will when the game opens
// the file.
std::string WhyAccessRefused(const std::filesystem::path& file, int mode) {
    return ::access(file.c_str(), mode) == 0 ? std::string() : CzechReason(errno);
}

} // namespace

std::string WhyUnreadable(const std::filesystem::path& file) {
    return WhyAccessRefused(file, R_OK);
}

// Files are made in a folder the user may write and enter.
std::string WhyUnwritable(const std::filesystem::path& file) {
    std::error_code error;
    return WhyAccessRefused(file, std::filesystem::is_directory(file, error) ? W_OK | X_OK : W_OK);
}

} // namespace padanka

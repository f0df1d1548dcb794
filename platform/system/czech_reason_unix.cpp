/*
 * Judges with access() whether a file can be read or written, and lets CzechReason put the
 * resulting errno into words.
 */
#include "platform/system/czech_reason.h"

#include <cerrno>
#include <unistd.h>

namespace padanka {

const char* SystemOnlyCzechReason(int errorNumber) {
    return errorNumber == EDQUOT ? "vyčerpána kvóta místa na disku" : nullptr;
}

std::string CzechReadFailure(const std::filesystem::path& file) {
    if (::access(file.c_str(), R_OK) == 0) {
        std::error_code error;
        // A readable folder passes access() as well, so it has to be told apart here.
        return std::filesystem::is_directory(file, error) ? CzechReason(EISDIR) : std::string();
    }
    return CzechReason(errno);
}

std::string CzechWriteFailure(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    std::error_code error;
    // For /a/b/c.txt with only /a present, target goes from /a/b/c.txt to /a/b to /a.
    while (!std::filesystem::exists(target, error) && target != target.parent_path()) {
        target = target.parent_path();
    }
    return ::access(target.c_str(), W_OK) == 0 ? std::string() : CzechReason(errno);
}

} // namespace padanka

/*
 * Builds the exception's message from the operation, the quoted file and, unless empty, the
 * reason.
 */
#include "platform/system/error.h"
#include "platform/system/path_text.h"

namespace padanka {
namespace {

std::string ComposeMessage(const std::string& operation, const std::filesystem::path& file,
                           const std::string& reason) {
    std::string message = operation + " \"" + PathUtf8(file) + "\"";
    if (!reason.empty()) {
        message += ": " + reason;
    }
    return message;
}

} // namespace

// The base class is initialised first, so the message is composed before file and reason are moved
// from.
PlatformError::PlatformError(std::string operation, std::filesystem::path file, std::string reason)
    : std::runtime_error(ComposeMessage(operation, file, reason)), file_(std::move(file)),
      reason_(std::move(reason)) {}

} // namespace padanka

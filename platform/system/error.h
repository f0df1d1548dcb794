#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace padanka {

// The one failure type of the game's facilities: it always says which file and
// which operation failed, so the report the player sees can name them.
class PlatformError : public std::runtime_error {
public:
    PlatformError(std::string operation, std::filesystem::path file, std::string reason = {});

    const std::filesystem::path& File() const { return file_; }
    // Why it failed, without the operation and the file.
    const std::string& Reason() const { return reason_; }

private:
    std::filesystem::path file_;
    std::string reason_;
};

} // namespace padanka

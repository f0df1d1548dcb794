#pragma once

#include "platform/files/record_file.h"

#include <cstdint>
#include <filesystem>

namespace padanka {

// What reading a record file says when it fails.
inline constexpr const char* OpenFailure = "Nelze otevřít soubor";
inline constexpr const char* ReadFailure = "Nelze číst soubor";

// A plain file open for reading, closed with this object. Opening never waits
// for a pipe or a device in the file's place, and refuses them.
class ReadableFile {
public:
    // Throws PlatformError naming file when it cannot be opened or is no plain file.
    explicit ReadableFile(const std::filesystem::path& file);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    std::uintmax_t Size() const;
    // Reads until bytes is full or the file ends; answers the bytes read.
    std::size_t ReadUpTo(Bytes& bytes);

private:
    std::filesystem::path file_;
    std::intptr_t handle_;
};

} // namespace padanka

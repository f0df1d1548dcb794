#pragma once

#include "platform/files/record_file.h"

#include <cstdint>
#include <filesystem>

namespace padanka {

// What reading and replacing a record file say when they fail.
inline constexpr const char* OpenFailure = "Nelze otevřít soubor";
inline constexpr const char* ReadFailure = "Nelze číst soubor";
inline constexpr const char* WriteFailure = "Nelze zapsat soubor";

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

// Where a save of file goes: a link is saved through to its target, as editing
// the file in place would, and the link stays; a target that does not exist
// yet is created. Throws PlatformError naming file for a chain of links longer
// than the system follows.
std::filesystem::path SaveTarget(const std::filesystem::path& file);

} // namespace padanka

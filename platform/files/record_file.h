#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace padanka {

using Bytes = std::vector<std::uint8_t>;

// Reads the first count bytes of a file and nothing more; throws PlatformError
// naming the file when it cannot be opened, is no plain file, or is shorter.
Bytes ReadFileStart(const std::filesystem::path& file, std::size_t count);

// Reads the whole file; throws PlatformError naming the file when it cannot be
// opened or read, or is larger than largest bytes.
Bytes ReadWholeFile(const std::filesystem::path& file, std::size_t largest);

// Throws PlatformError naming the file when it is missing or cannot be opened
// for writing; changes nothing.
void CheckWritable(const std::filesystem::path& file);

// Replaces the file's content in one step: the bytes go to a temporary file
// beside it (see save_temporary.h) that is renamed over the file, so a failure
// or a kill leaves the old content untouched. A replaced file keeps its mode,
// and its owner when the game runs as root; a read-only file is refused.
void WriteFileAtomically(const std::filesystem::path& file, const Bytes& bytes);

} // namespace padanka

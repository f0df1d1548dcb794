#pragma once

#include "platform/record_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace padanka::test {

// Writes and reads a file's bytes as they stand, for tests that look at files
// byte by byte.
inline void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline Bytes ReadBytes(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(input), {});
}

} // namespace padanka::test

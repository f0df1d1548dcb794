#pragma once

#include "platform/files/record_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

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

// The names of a folder's entries, to see that nothing was left beside a file.
inline std::set<std::string> Entries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

} // namespace padanka::test

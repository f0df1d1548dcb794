#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace padanka {

// What tells one version of a file from another without reading it: the file
// itself (its device and number there), its size and its times.
struct FileVersion {
    std::array<std::uint64_t, 6> Marks{};
    bool operator==(const FileVersion&) const = default;
};

// The version of a plain file; none when it is missing or no plain file.
std::optional<FileVersion> CurrentFileVersion(const std::filesystem::path& file);

} // namespace padanka

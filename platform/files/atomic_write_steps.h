#pragma once

#include "platform/files/record_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

namespace padanka {

// What replacing a record file says when it fails.
inline constexpr const char* WriteFailure = "Nelze zapsat soubor";

// The steps a file is replaced by, each as its system takes it; record_file.cpp
// puts them together. A step that fails throws PlatformError naming file, the
// file the player asked for, with the system's reason.

// A file open for writing, closed with this object.
class WritableFile {
public:
    static constexpr std::intptr_t Closed = -1;

    explicit WritableFile(std::intptr_t handle) : handle_(handle) {}
    ~WritableFile() { Close(); }
    WritableFile(WritableFile&& other) noexcept : handle_(std::exchange(other.handle_, Closed)) {}
    WritableFile(const WritableFile&) = delete;
    WritableFile& operator=(const WritableFile&) = delete;

    bool IsOpen() const { return handle_ != Closed; }
    std::intptr_t Handle() const { return handle_; }
    // Whether the system closed the file without an error.
    bool Close();

private:
    std::intptr_t handle_;
};

// The state of the file a save replaces that the save must hand on itself:
// its mode and owner where the replacement does not keep them.
struct ReplacedFile {
    std::uintmax_t Mode = 0;
    std::uintmax_t Owner = 0;
    std::uintmax_t Group = 0;
};

// Throws unless file, which must exist, opens for writing as the save needs it.
void CheckOpensForWriting(const std::filesystem::path& file);

// The file at target that a save would replace, none when there is none.
// Throws when the system would refuse to replace it.
std::optional<ReplacedFile> InspectReplaced(const std::filesystem::path& target,
                                            const std::filesystem::path& file);

// Creates path for writing only if nothing of that name exists, and answers a
// file that is not open when something does. A file made to replace another
// gets that file's state, and stays private until it has it.
WritableFile CreateExclusively(const std::filesystem::path& path,
                               const std::optional<ReplacedFile>& replaced,
                               const std::filesystem::path& file);

// Writes all of bytes, flushes them to the disk and closes output.
void WriteAndFlush(WritableFile& output, const Bytes& bytes, const std::filesystem::path& file);

// Puts temporary in target's place in one step; replacing tells whether a file
// lies there now.
void Replace(const std::filesystem::path& temporary, const std::filesystem::path& target,
             bool replacing, const std::filesystem::path& file);

// Removes path; a failure leaves a leftover that the next save clears.
void RemoveQuietly(const std::filesystem::path& path) noexcept;

} // namespace padanka

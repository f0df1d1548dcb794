#pragma once

#include "platform/files/record_file.h"

#include <filesystem>
#include <span>

namespace padanka::fuzzing {

// A folder of the fuzzer's own for the files each input is written to: in
// memory (/dev/shm) where there is one, so a million inputs cost no disk.
// Removed when the process ends normally.
const std::filesystem::path& ScratchFolder();

void WriteInput(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Stops the fuzzer with a report: a rule of the game was broken.
[[noreturn]] void Broken(const char* rule);

} // namespace padanka::fuzzing

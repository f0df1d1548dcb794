#pragma once

#include "platform/files/record_file.h"

#include <cstddef>
#include <filesystem>

namespace padanka {

// No sound effect of the game comes near this; a larger file, or a WAV whose
// parts claim more, is refused before the decoder reserves memory for it.
inline constexpr std::size_t MaxSoundFileBytes = 4 * 1024 * 1024;

// Reads the whole WAV file; throws PlatformError naming the file when it is
// missing, larger than MaxSoundFileBytes, or a chunk in it declares a length
// larger than that.
Bytes ReadSoundFile(const std::filesystem::path& file);

} // namespace padanka

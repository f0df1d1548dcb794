#pragma once

#include <filesystem>
#include <string>

namespace padanka {

// The system describes a failed file operation in English ("Permission
// denied"). The player is told the common causes in Czech; the system's own
// text stays only where no Czech one is known.

// The Czech reason for an errno value, or the system's text for it.
std::string CzechReason(int errorNumber);

// Why file cannot be opened for reading (missing, no permission, ...), or an
// empty text when it can be.
std::string CzechReadFailure(const std::filesystem::path& file);

// Why file cannot be written (no permission, a read-only disk, ...), judged
// from the file or, while it is not there, from the nearest folder above it
// that is; an empty text when nothing is found.
std::string CzechWriteFailure(const std::filesystem::path& file);

// For a file that can be read but does not hold what it should.
inline constexpr const char* NotAPicture = "není platný obrázek BMP";
inline constexpr const char* NotASound = "není platný zvuk WAV";

} // namespace padanka

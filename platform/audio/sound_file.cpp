/*
 * Reads a whole sound file into memory under a size limit and refuses one whose chunks declare
 * more than that limit, before any decoder sees it. Reading comes first, then the size check, then
 * a walk over the chunk headers. The samples themselves are not examined, and data that is not a
 * WAV is returned unchanged for the decoder to judge.
 */
#include "platform/audio/sound_file.h"

#include "platform/system/czech_reason.h"
#include "platform/system/error.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

namespace padanka {
namespace {

constexpr const char* OpenFailure = "Nelze otevřít zvuk";
constexpr std::size_t ChunkHeaderBytes = 8;

// The caller must make sure that four bytes exist at offset. The lowest byte comes first: 10 27 00
// 00 in hex gives 10000.
std::uint32_t GetLe32(const Bytes& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= std::uint32_t(bytes[offset + i]) << (8 * i);
    }
    return value;
}

bool HasTag(const Bytes& bytes, std::size_t offset, const char* tag) {
    // The size is compared first, so a file shorter than the tag is a plain mismatch and nothing
    // past its end is read.
    return bytes.size() >= offset + 4 && std::memcmp(bytes.data() + offset, tag, 4) == 0;
}

// The decoder reserves each chunk's declared length before it reads it: a
// 40-byte file could otherwise ask for 4 GB.
std::optional<std::string> FindOversizedChunk(const Bytes& bytes) {
    std::size_t offset = 0;
    if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) {
        offset = 12;
    } else if (HasTag(bytes, 0, "WAVE")) {
        offset = 4;
    } else {
        return std::nullopt; // not a WAV at all: the decoder says so
    }
    // Stops when fewer than eight bytes are left, so the tag and length read below lie inside the
    // file.
    while (offset + ChunkHeaderBytes <= bytes.size()) {
        const std::uint32_t length = GetLe32(bytes, offset + 4);
        if (length > MaxSoundFileBytes) {
            return "část \"" +
                   std::string(bytes.begin() + long(offset), bytes.begin() + long(offset) + 4) +
                   "\" udává " + std::to_string(length) + " bajtů, zvuk smí mít nejvýše " +
                   std::to_string(MaxSoundFileBytes);
        }
        // RIFF pads odd chunks to an even length: a 5-byte chunk at 12 puts the next header at 12
        // + 8 + 5 + 1 = 26. Without the pad byte every later header would be misread.
        offset += ChunkHeaderBytes + length + (length & 1);
    }
    return std::nullopt;
}

} // namespace

Bytes ReadSoundFile(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        // errno is read straight after the failed open, before another call can overwrite it.
        throw PlatformError(OpenFailure, file, CzechReason(errno));
    }
    // Read piece by piece, never more than one piece past the limit, however
    // large the file is or grows.
    Bytes bytes;
    std::array<char, 64 * 1024> piece;
    while (bytes.size() <= MaxSoundFileBytes && input) {
        input.read(piece.data(), std::streamsize(piece.size()));
        // The last piece is usually short, so only the bytes actually read are added.
        bytes.insert(bytes.end(), piece.begin(), piece.begin() + input.gcount());
    }
    // Reaching the end of the file sets eofbit and failbit but not badbit, so only a real read
    // error lands here.
    if (input.bad()) {
        throw PlatformError(OpenFailure, file, CzechReason(EIO));
    }
    if (bytes.size() > MaxSoundFileBytes) {
        throw PlatformError(OpenFailure, file,
                            "soubor je větší než " + std::to_string(MaxSoundFileBytes) +
                                " bajtů, tak velký zvuk hra nepotřebuje");
    }
    if (const std::optional<std::string> oversized = FindOversizedChunk(bytes)) {
        throw PlatformError(OpenFailure, file, *oversized);
    }
    return bytes;
}

} // namespace padanka

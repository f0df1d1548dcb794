#include "shell/bitmap_depth.h"

#include "platform/files/little_endian.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace padanka {
namespace {

// The file header is 14 bytes; the info header that follows starts with its own
// size. The old 12-byte core header keeps the bit count at offset 24, every
// later header (40 bytes and more) at offset 28.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t CoreHeaderSize = 12;
constexpr std::size_t InfoHeaderSize = 40;

} // namespace

std::optional<int> ReadBitmapBitDepth(const std::filesystem::path& file) {
    std::array<std::uint8_t, 30> header{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(header.data()), header.size());
    if (stream.gcount() < static_cast<std::streamsize>(header.size()) || header[0] != 'B' ||
        header[1] != 'M') {
        return std::nullopt;
    }
    const unsigned infoSize = GetUInt32(header, FileHeaderSize);
    if (infoSize == CoreHeaderSize) {
        return GetUInt16(header, 24);
    }
    if (infoSize >= InfoHeaderSize) {
        return GetUInt16(header, 28);
    }
    return std::nullopt;
}

} // namespace padanka

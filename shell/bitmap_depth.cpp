#include "shell/bitmap_depth.h"

#include <array>
#include <fstream>

namespace padanka {
namespace {

// The file header is 14 bytes; the info header that follows starts with its own
// size. The old 12-byte core header keeps the bit count at offset 24, every
// later header (40 bytes and more) at offset 28.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t CoreHeaderSize = 12;
constexpr std::size_t InfoHeaderSize = 40;

unsigned ReadLittleEndian(const unsigned char* bytes, int count) {
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

} // namespace

std::optional<int> ReadBitmapBitDepth(const std::filesystem::path& file) {
    std::array<unsigned char, 30> header{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(header.data()), header.size());
    if (stream.gcount() < static_cast<std::streamsize>(header.size()) || header[0] != 'B' ||
        header[1] != 'M') {
        return std::nullopt;
    }
    const unsigned infoSize = ReadLittleEndian(&header[FileHeaderSize], 4);
    if (infoSize == CoreHeaderSize) {
        return static_cast<int>(ReadLittleEndian(&header[24], 2));
    }
    if (infoSize >= InfoHeaderSize) {
        return static_cast<int>(ReadLittleEndian(&header[28], 2));
    }
    return std::nullopt;
}

} // namespace padanka

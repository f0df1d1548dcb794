#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace padanka {

// The game's files (the record files, the Windows bitmaps) keep integers
// little-endian; they are put and taken byte by byte so the layout never
// depends on the machine. The caller makes sure the bytes are there.
inline std::uint32_t GetUInt(std::span<const std::uint8_t> bytes, std::size_t offset,
                             std::size_t width) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < width; ++i) {
        bits |= std::uint32_t(bytes[offset + i]) << (8 * i);
    }
    return bits;
}

inline std::uint16_t GetUInt16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::uint16_t(GetUInt(bytes, offset, 2));
}

inline std::uint32_t GetUInt32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return GetUInt(bytes, offset, 4);
}

inline std::int32_t GetInt32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::int32_t(GetUInt32(bytes, offset));
}

inline void PutInt32(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value) {
    const auto bits = std::uint32_t(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = std::uint8_t(bits >> (8 * i));
    }
}

} // namespace padanka
